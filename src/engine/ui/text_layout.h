#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/fonts.h"

namespace engine::ui {

/// A text turned into glyphs. Lengths are in ems of the text's own size.
class TextLayout {
public:
    struct Piece {
        char32_t character = 0;
        Fonts::Glyph glyph;
        /// Shown instead of the glyph.
        Sprite icon;
        float scale = 1;
        float advance = 0;
        std::optional<Color> color;
    };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        /// The scale of its largest piece.
        float scale = 1;
    };

    TextLayout() = default;
    /// Markup is <size=70%>, <color=#rrggbb> and <sprite=name>; <b> and <i> change nothing. Any other tag is text.
    TextLayout(std::string_view text, bool markup);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// Breaks at spaces, and inside a word only when it is wider than a line.
    std::vector<Line> Wrap(float width) const;
    /// With no breaks but the text's own.
    float NaturalWidth() const;
    float WidestWord() const;

private:
    std::vector<Piece> _pieces;
};

} // namespace engine::ui
