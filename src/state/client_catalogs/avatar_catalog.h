/*
 * Describes avatar entries and loads their table from an asset, with lookup by id.
 */
#pragma once

#include "engine/render/sprite.h"
#include "state/client_catalogs/catalog.h"

namespace Core::Catalogs {

struct AvatarData : CatalogUnit {
    // JsonKey drops the first character of each member name, so _id is read from "id"; a field
    // without the underscore would lose a letter.
    int _id = 0;
    engine::Sprite _sprite;
    JSON_FIELDS(AvatarData, _id, _sprite)

    int Id() const { return _id; }
    const engine::Sprite& Sprite() const { return _sprite; }
};
using IAvatarData = const AvatarData;

/// The pictures that players choose for themselves.
class AvatarCatalog final : public IdCatalog<AvatarData> {
public:
    AvatarCatalog() : IdCatalog("catalogs/avatars.json") {}
};

} // namespace Core::Catalogs

using Core::Catalogs::AvatarCatalog, Core::Catalogs::IAvatarData;
