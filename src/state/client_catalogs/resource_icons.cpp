/*
 * Loads sprites by icon name and resolves resource ids to them through the resource manager.
 */
#include "state/client_catalogs/resource_icons.h"

#include "engine/core/assets.h"
#include "state/catalogs/resources.h"

namespace Core::Catalogs {

ResourceIcons::ResourceIcons() {
    const Json table = engine::Assets::Load("catalogs/resource_icons.json");
    ReadJson(table["sprites"], _sprites);
    ReadJson(table["default"], _default);
}

const Sprite& ResourceIcons::Get(const std::string& iconName) const {
    // An unknown name gives the default sprite and adds nothing to the map.
    const auto found = _sprites.find(iconName);
    return found != _sprites.end() ? found->second : _default;
}

const Sprite& ResourceIcons::operator[](int resourceId) const {
    // Two steps: the manager gives the resource's icon name, and Get finds its sprite. Before Init
    // there is no manager, hence the default.
    return _resources ? Get(_resources->Get(resourceId).icon) : _default;
}

const Sprite& ResourceIcons::GetByResourceStringId(const std::string& textId) const {
    return _resources ? Get(_resources->Get(textId).icon) : _default;
}

} // namespace Core::Catalogs
