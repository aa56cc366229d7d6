/*
 * Loads the sprites, colours and name of chest prizes from a JSON asset and offers them by id
 * through IdCatalog.
 */
#pragma once

#include "engine/platform/localization.h"
#include "engine/render/sprite.h"
#include "state/client_catalogs/catalog.h"

namespace Core::Catalogs {

struct RewardData : CatalogUnit {
    int _id = 0;
    engine::Sprite _sprite;
    engine::Sprite _background;
    engine::Color _textColor;
    engine::Color _backgroundColor;
    // Holds a localization key, not text to show; Name() translates it.
    std::string _name;
    JSON_FIELDS(RewardData, _id, _sprite, _background, _textColor, _backgroundColor, _name)

    int Id() const { return _id; }
    // The type needs its namespace, since this method takes over the plain name within the struct.
    const engine::Sprite& Sprite() const { return _sprite; }
    const engine::Sprite& Background() const { return _background; }
    engine::Color TextColor() const { return _textColor; }
    engine::Color BackgroundColor() const { return _backgroundColor; }
    std::string Name() const { return engine::Localization::Translate(_name); }
};
using IRewardData = const RewardData;

/// The look of each prize in a chest: 0 is gold, 1 neut and 3 gems.
class RewardCatalog final : public IdCatalog<RewardData> {
public:
    RewardCatalog() : IdCatalog("catalogs/rewards.json") {}
};

} // namespace Core::Catalogs

using Core::Catalogs::RewardCatalog, Core::Catalogs::IRewardData;
