#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace engine::ui {

/// Glyphs and icons, drawn at the size they are shown and packed together so that a canvas needs few draws.
class Atlas {
public:
    struct Region {
        std::shared_ptr<Texture> texture;
        /// `min` belongs to the picture's lower left corner.
        Rect uv;
        Vec2 size;
        Vec2 bearing;
    };

    static Atlas& Current();
    static Region Whole(std::shared_ptr<Texture> texture);

    /// Plain white.
    const Region& Blank();
    const Region& Find(const Fonts::Glyph& glyph, int pixelsPerEm);
    /// `pixels` is the longer side that it will be shown at. A sprite that cannot be drawn is logged once and empty.
    Region Find(const Sprite& sprite, float pixels);

    /// Starts over when resizing the window has piled up sizes. Only between canvases.
    void Trim();

private:
    Region Pack(const Bitmap& picture);
    Region DrawNamed(const std::string& name, int pixels);

    std::shared_ptr<BitmapTexture> _page;
    Vec2i _cursor;
    int _shelfHeight = 0;
    int _pageCount = 0;
    Region _blank;
    std::unordered_map<uint64_t, Region> _glyphs;
    std::map<int, std::unordered_map<std::string, Region>> _sprites;
};

} // namespace engine::ui
