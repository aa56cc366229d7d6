/*
 * Describes background entries and loads their table from an asset, with lookup by id.
 */
#pragma once

#include "engine/render/sprite.h"
#include "state/client_catalogs/catalog.h"

namespace Core::Catalogs {

struct Background : CatalogUnit {
    int _id = 0;
    engine::Sprite _image;
    JSON_FIELDS(Background, _id, _image)

    int Id() const { return _id; }
    const engine::Sprite& Image() const { return _image; }
};
using IBackground = const Background;

/// The places where dialogues happen.
class BackgroundCatalog final : public IdCatalog<Background> {
public:
    // The file is loaded during construction, which throws when its default entry is missing, so
    // Get has a fallback for unknown ids.
    BackgroundCatalog() : IdCatalog("catalogs/backgrounds.json") {}
};

} // namespace Core::Catalogs

using Core::Catalogs::BackgroundCatalog, Core::Catalogs::IBackground;
