/*
 * Writes an empty container under the first free name: TsvContainer.json, then "TsvContainer
 * 1.json", "TsvContainer 2.json" and so on.
 */
#include "devtools/level_designer/tsv_container.h"

#include "engine/prelude.h"

namespace Emberfold {

std::filesystem::path TsvContainer::Create() {
    std::filesystem::path path = engine::Assets::PathOf("TsvContainer.json");
    for (int copy = 1; exists(path); ++copy) path = engine::Assets::PathOf(Format("TsvContainer {0}.json", copy));
    engine::WriteFileAtomically(path, ToJson(TsvContainer{}).Pretty());
    return path;
}

} // namespace Emberfold
