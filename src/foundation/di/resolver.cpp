/*
 * Recovers a type's name from its `Tag` wrapper.
 */
#include "foundation/di/resolver.h"

#include "engine/core/type_name.h"

namespace DI {

std::string Key::FullName() const {
    const std::string tag = engine::FullTypeName(*_type);
    const size_t first = tag.find('<') + 1;
    // For `Tag<Foo>`, first is 4 and size 8, leaving 3 characters: `Foo`.
    return tag.substr(first, tag.size() - first - 1);
}

} // namespace DI
