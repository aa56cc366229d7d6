/*
 * Demangles type names and rewrites them with dots; the short form is cut from the full one.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Replace(Replace(readable ? readable.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go first, as their dots would mislead the next search: "A.Box<B.C>" gives
    // "Box".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace engine
