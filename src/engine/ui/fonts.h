#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::ui {

/// Comfortaa, with colour emoji and DejaVu behind it. Lengths are in ems.
class Fonts {
public:
    struct Glyph {
        enum Face : uint8_t { Text, Emoji, Fallback };

        Face face = Text;
        /// 0 when no font has the character.
        uint32_t index = 0;
        float advance = 0;
    };

    struct Picture {
        Bitmap bitmap;
        /// From the pen to the upper left corner, in pixels, y up.
        Vec2 bearing;
    };

    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line down to its baseline, chosen so that capitals and digits look centred.
    static constexpr float kBaseline = 1.0f;

    /// Throws FileError when a font is not installed.
    Fonts();
    static Fonts& Current();

    /// `asEmoji` picks the coloured form of a character that has both.
    Glyph Find(char32_t character, bool asEmoji = false);
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// Premultiplied; white, except for emoji.
    Picture Draw(const Glyph& glyph, int pixelsPerEm);

private:
    using Face = std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)>;

    Face Open(const char* file) const;
    Glyph Look(char32_t character, bool asEmoji) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    std::array<Face, 3> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine::ui
