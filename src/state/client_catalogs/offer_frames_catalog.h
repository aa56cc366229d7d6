/*
 * Reads a table of frame sprites by number, plus one default sprite that stands in for numbers the
 * table lacks.
 */
#pragma once

#include <map>

#include "engine/core/assets.h"
#include "engine/render/sprite.h"

namespace Core::Catalogs {

/// The avatar frames that offers show: `Global<OfferFramesCatalog>()[frame]`.
class OfferFramesCatalog {
public:
    OfferFramesCatalog() {
        const engine::Json table = engine::Assets::Load("catalogs/offer_frames.json");
        ReadJson(table["frames"], _frames);
        ReadJson(table["default"], _default);
    }

    // The map's own operator[] would insert a missing key and can't be used on a const map. The
    // reference points into this catalog and lives as long as it does.
    const engine::Sprite& operator[](int index) const { return _frames.contains(index) ? _frames.at(index) : _default; }

private:
    std::map<int, engine::Sprite> _frames;
    engine::Sprite _default;
};

} // namespace Core::Catalogs

using Core::Catalogs::OfferFramesCatalog;
