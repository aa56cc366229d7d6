/*
 * Picks a font face for each character, measures it and renders it to a bitmap through FreeType.
 * Find caches what Look chooses, and the resulting Glyph carries the face and index that Kerning
 * and Draw need. Measurements use unscaled font units, so they hold at any text size. Draw changes
 * the size and glyph slot of the shared faces, so each bitmap is copied out before another glyph
 * is loaded.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/core/files.h"
#include "engine/core/global.h"

namespace engine::ui {
namespace {

constexpr float kEmojiAdvance = 1.24f, kEmojiWidth = 1.18f, kEmojiTop = 0.93f;

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    return library;
}

/// Arrows and geometric shapes read as part of the text and take its colour.
bool PrefersText(char32_t character) {
    return (character >= 0x2190 && character <= 0x21FF) || (character >= 0x25A0 && character <= 0x25FF);
}

// Grey coverage goes into all four channels, which makes premultiplied white. Colour glyphs arrive
// premultiplied as BGRA, so their channels are only reordered.
Bitmap Copy(const FT_Bitmap& source) {
    Bitmap bitmap(Vec2i(source.width, source.rows));
    for (int y = 0; y < bitmap.Size().y; ++y) {
        // Rows are stepped by pitch because it may include padding beyond the visible width.
        const unsigned char* row = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.Size().x; ++x) {
            bitmap.At(x, y) = source.pixel_mode == FT_PIXEL_MODE_BGRA
                                  ? Color32{row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]}
                                  : Color32{row[x], row[x], row[x], row[x]};
        }
    }
    return bitmap;
}

} // namespace

// The faces are listed in the order of Glyph::Face, which indexes them. The library is declared
// before them, so it exists when Open runs and is released after the last face.
Fonts::Fonts()
    : _library(StartFreeType(), FT_Done_FreeType),
      _faces{Open("comfortaa/Comfortaa-Bold.ttf"), Open("noto/NotoColorEmoji.ttf"),
             Open("dejavu/DejaVuSans-Bold.ttf")} {
    // This selects the face's first embedded bitmap size. Draw resizes that bitmap instead of
    // asking for a pixel size.
    FT_Select_Size(_faces[Glyph::Emoji].get(), 0);
}

Fonts& Fonts::Current() {
    return Global<Fonts>();
}

Fonts::Face Fonts::Open(const char* file) const {
    const std::string path = std::string("/usr/share/fonts/truetype/") + file;
    FT_Face face = nullptr;
    if (FT_New_Face(_library.get(), path.c_str(), 0, &face) != 0) throw FileError("The font " + path + " is missing");
    return {face, FT_Done_Face};
}

Fonts::Glyph Fonts::Find(char32_t character, bool asEmoji) {
    // The low bit holds the requested form, so 'A' (65) is cached under 130 as text and 131 as
    // emoji.
    const auto [entry, isNew] = _glyphs.try_emplace(character << 1 | asEmoji);
    if (isNew) entry->second = Look(character, asEmoji);
    return entry->second;
}

Fonts::Glyph Fonts::Look(char32_t character, bool asEmoji) const {
    const auto indexIn = [&](Glyph::Face face) { return FT_Get_Char_Index(_faces[face].get(), character); };
    const bool inText = indexIn(Glyph::Text) != 0;
    // The emoji face wins on request, or when the text face lacks the character and it is no arrow
    // or shape. An arrow such as U+2192 that is missing from the text face therefore goes to the
    // fallback.
    if (indexIn(Glyph::Emoji) && (asEmoji || (!inText && !PrefersText(character)))) {
        return {Glyph::Emoji, indexIn(Glyph::Emoji), kEmojiAdvance};
    }

    const Glyph::Face face = inText ? Glyph::Text : Glyph::Fallback;
    FT_Fixed advance = 0;
    FT_Get_Advance(_faces[face].get(), indexIn(face), FT_LOAD_NO_SCALE, &advance);
    // Font units become ems: an advance of 600 in a face of 1000 units per em is 0.6. If the
    // fallback lacks the character too, the index is 0 and the advance is that of its
    // missing-glyph shape.
    return {face, indexIn(face), static_cast<float>(advance) / _faces[face]->units_per_EM};
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) const {
    // Glyph indices mean something only within their own face, so a pair from two faces has no
    // kerning.
    if (left.face != right.face || left.face == Glyph::Emoji) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_faces[left.face].get(), left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _faces[left.face]->units_per_EM;
}

Fonts::Picture Fonts::Draw(const Glyph& glyph, int pixelsPerEm) {
    const FT_Face face = _faces[glyph.face].get();
    if (glyph.face != Glyph::Emoji) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) != 0) return {};
        // A sixty-fourth of an em heavier: Comfortaa's thin strokes fade in a small window.
        FT_Outline_Embolden(&face->glyph->outline, pixelsPerEm);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
        return {Copy(face->glyph->bitmap), Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
    }

    // An empty bitmap has to stop here, because its width is the divisor below.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.width == 0) return {};
    const Bitmap full = Copy(face->glyph->bitmap);
    const auto em = static_cast<float>(pixelsPerEm);
    const Vec2i size = glm::ceil(Vec2(full.Size()) * (em * kEmojiWidth / static_cast<float>(full.Size().x)));
    // At 100 pixels per em the picture is about 118 wide within an advance of 124, so it starts 3
    // pixels right of the pen with its top 93 above the baseline.
    return {full.Resized(size), glm::round(Vec2((kEmojiAdvance - kEmojiWidth) / 2, kEmojiTop) * em)};
}

} // namespace engine::ui
