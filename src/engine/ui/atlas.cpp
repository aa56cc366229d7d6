/*
 * Draws glyphs and icons on demand and packs them into shared texture pages. Both Find methods
 * look in a cache first, and on a miss draw a bitmap and hand it to Pack, which fills the current
 * page shelf by shelf. Regions share ownership of their page, so a full page lives on while a new
 * one is filled.
 */
#include "engine/ui/atlas.h"

#include "engine/core/assets.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine::ui {
namespace {

constexpr int kPageSide = 1536, kLargestPacked = 320, kMostPages = 4, kGutter = 2;

/// Sizes a quarter apart, so that an icon that pulses is not drawn anew in every frame.
int SizeStep(float pixels) {
    // Each step adds a quarter, rounded down: 16, 20, 25, 31, 38, 47. A request for 40 pixels is
    // thus drawn at 47.
    int step = 16;
    while (static_cast<float>(step) < std::min(pixels, 2048.f)) step += step / 4;
    return step;
}

} // namespace

Atlas& Atlas::Current() {
    return Global<Atlas>();
}

Atlas::Region Atlas::Whole(std::shared_ptr<Texture> texture) {
    // `uv.min` is the lower left corner, so a texture stored top down gets its v axis flipped.
    const Rect uv = texture->IsBottomUp() ? Rect{{0, 0}, {1, 1}} : Rect{{0, 1}, {1, 0}};
    const Vec2 size = texture->Size();
    return {std::move(texture), uv, size};
}

const Atlas::Region& Atlas::Blank() {
    // On the newest page, where most of what is drawn beside it lies.
    if (!_page || _blank.texture != _page) {
        _blank = Pack(Bitmap({4, 4}, Color32{}));
        // Shrunk to the centre point, so that filtering cannot pick up neighbouring pictures.
        _blank.uv = {_blank.uv.Center(), _blank.uv.Center()};
    }
    return _blank;
}

const Atlas::Region& Atlas::Find(const Fonts::Glyph& glyph, int pixelsPerEm) {
    // The face takes the low 8 bits, the size the next 24 and the index the rest, so a size must
    // stay below 2^24 to keep keys distinct.
    const uint64_t key = uint64_t{glyph.index} << 32 | static_cast<uint64_t>(pixelsPerEm) << 8 | glyph.face;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const Fonts::Picture picture = Fonts::Current().Draw(glyph, pixelsPerEm);
        entry->second = Pack(picture.bitmap);
        entry->second.bearing = picture.bearing;
    }
    return entry->second;
}

Atlas::Region Atlas::Find(const Sprite& sprite, float pixels) {
    if (sprite.GetTexture()) return Whole(sprite.GetTexture());
    const int step = SizeStep(pixels);
    const auto [entry, isNew] = _sprites[step].try_emplace(sprite.Name());
    // The entry exists before drawing, so a failure leaves it empty and is not tried again.
    if (isNew) Guarded([&] { entry->second = DrawNamed(sprite.Name(), step); });
    return entry->second;
}

Atlas::Region Atlas::DrawNamed(const std::string& name, int pixels) {
    if (name.ends_with(".svg")) {
        Bitmap picture = Bitmap::FromSvg(Assets::ReadText(name), {pixels, pixels});
        picture.Premultiply();
        return Pack(picture);
    }

    const std::u32string characters = DecodeUtf8(name);
    const Fonts::Glyph glyph = Fonts::Current().Find(characters.at(0), characters.ends_with(U'\uFE0F'));
    if (!glyph.index || characters.size() > 2)
        throw FormatError("\"" + name + "\" is neither one emoji nor an SVG file");
    // Emoji are bitmaps, which gain nothing from being drawn larger than they are.
    constexpr int kEmojiEm = 115;
    // At 64 pixels an emoji is drawn at 56 per em and any other glyph at 96; the emoji cap takes
    // hold from 132 pixels.
    return Find(glyph, glyph.face == Fonts::Glyph::Emoji ? std::min(pixels * 7 / 8, kEmojiEm) : pixels * 3 / 2);
}

Atlas::Region Atlas::Pack(const Bitmap& picture) {
    const Vec2i size = picture.Size();
    if (std::max(size.x, size.y) > kLargestPacked) return Whole(std::make_shared<BitmapTexture>(picture));

    // A picture that does not fit beside the last one opens a new shelf below the tallest picture
    // of this one.
    if (_cursor.x + size.x + kGutter > kPageSide) _cursor = {kGutter, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _cursor.y + size.y + kGutter > kPageSide) {
        _page = std::make_shared<BitmapTexture>(Bitmap({kPageSide, kPageSide}));
        _cursor = {kGutter, kGutter};
        _shelfHeight = 0;
        ++_pageCount;
    }
    const Vec2i corner = std::exchange(_cursor, _cursor + Vec2i(size.x + kGutter, 0));
    _shelfHeight = std::max(_shelfHeight, size.y + kGutter);
    _page->Paste(picture, corner);

    const auto uv = [&](int x, int y) { return Vec2(corner + Vec2i(x, y)) / static_cast<float>(kPageSide); };
    // Rows run downwards on the page, so the lower edge of the picture is at `size.y`.
    return {_page, {uv(0, size.y), uv(size.x, 0)}, size};
}

void Atlas::Trim() {
    // Clears both caches too, so references returned by Blank and the glyph Find do not survive
    // this.
    if (_pageCount > kMostPages) *this = {};
}

} // namespace engine::ui
