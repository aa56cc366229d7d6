/*
 * Turns UTF-8 text into measured pieces and divides them into lines. The constructor decodes the
 * text, applies tags to a Markup that tracks the open sizes and colours, and stamps that state on
 * each piece it adds. Wrap then only hands out index ranges over these pieces, and the width
 * queries build on the same advances.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/text.h"

namespace engine::ui {
namespace {

constexpr char32_t kEmojiSelector = 0xFE0F, kJoiner = 0x200D;
constexpr float kIconAdvance = 1.2f;

std::optional<Color> ColorNamed(std::string_view name) {
    constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"red", 0xe5564f}, {"green", 0x4cb85c}, {"yellow", 0xf5a623}, {"white", 0xffffff}, {"black", 0x000000}};
    for (const auto& [known, rgb] : kNames) {
        if (name == known) return Color::Hex(rgb);
    }
    return Color::Parse(name);
}

/// The tags that are open at some point of a text.
struct Markup {
    // The bottom entry of each stack is never popped, so back() is valid even after a stray
    // closing tag.
    std::vector<float> scales{1};
    std::vector<std::optional<Color>> colors{std::nullopt};
    Sprite icon;

    /// False when this is no tag of ours.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string value = equals == tag.npos ? "" : Replace(tag.substr(equals + 1), "\"", "");

        if (name == "size" && value.ends_with('%')) {
            // Sizes don't multiply when nested: 50% inside 50% is still 0.5. An unreadable number
            // counts as 100%.
            scales.push_back(std::clamp(ParseNumber<float>(Replace(value, "%", "")).value_or(100), 10.f, 400.f) / 100);
        } else if (name == "color") {
            colors.push_back(ColorNamed(value));
        } else if (name == "sprite") {
            icon = value;
        } else if (name == "/size") {
            if (scales.size() > 1) scales.pop_back();
        } else if (name == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else {
            // Bold and italic tags are swallowed without effect. False leaves the '<' to be shown
            // as text.
            return name == "b" || name == "/b" || name == "i" || name == "/i";
        }
        return true;
    }
};

} // namespace

TextLayout::TextLayout(std::string_view text, bool markup) {
    Fonts& fonts = Fonts::Current();
    const std::u32string characters = DecodeUtf8(text);
    Markup open;
    for (size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        const size_t close = markup && character == '<' ? characters.find('>', at) : characters.npos;
        if (close != characters.npos && open.Apply(EncodeUtf8(characters.substr(at + 1, close - at - 1)))) {
            at = close;
            // A sprite tag falls through to make one piece that carries the icon; other tags make
            // none.
            if (!open.icon) continue;
        }
        if (character == kEmojiSelector || character == kJoiner || character == '\r') continue;

        Piece piece{.character = character == '\t' ? ' ' : character,
                    .icon = std::exchange(open.icon, {}),
                    .scale = open.scales.back(),
                    .color = open.colors.back()};
        const bool asEmoji = at + 1 < characters.size() && characters[at + 1] == kEmojiSelector;
        // A line break borrows the space's glyph but keeps its own character, which Wrap looks
        // for.
        piece.glyph = fonts.Find(character == '\n' ? ' ' : piece.character, asEmoji);
        piece.advance = (piece.icon ? kIconAdvance : piece.glyph.advance) * piece.scale;
        // Kerning depends on both neighbours, so it is added to the earlier piece once the later
        // one is known.
        if (!_pieces.empty()) _pieces.back().advance += fonts.Kerning(_pieces.back().glyph, piece.glyph) * piece.scale;
        _pieces.push_back(std::move(piece));
    }
}

std::vector<TextLayout::Line> TextLayout::Wrap(float width) const {
    // Keeps a text that was scaled to fill the width exactly from wrapping through rounding.
    constexpr float kRoundingSlack = 1e-3f;
    std::vector<Line> lines;
    // The <= gives an empty text one line, and a text that ends in a line break an empty last
    // line.
    for (size_t next = 0; next <= _pieces.size();) {
        Line line{next, next, 0, 0};
        std::optional<Line> atLastSpace;
        bool full = false;
        for (; line.end < _pieces.size() && _pieces[line.end].character != '\n'; ++line.end) {
            const Piece& piece = _pieces[line.end];
            // Saved before the space is added, so going back to it also restores the width and
            // scale.
            if (piece.character == ' ') atLastSpace = line;
            // A line's first piece is accepted at any width, or the loop would never advance.
            full = line.end > line.first && line.width + piece.advance > width + kRoundingSlack;
            if (full) break;
            line.width += piece.advance;
            line.scale = std::max(line.scale, piece.scale);
        }
        // For "aa bb" with advances of 1 and a width of 4, the last b doesn't fit. The line goes
        // back to "aa" with width 2, and the next starts at index 3.
        if (full && atLastSpace) line = *atLastSpace;
        // The space or line break that ends a line belongs to neither line.
        next = full && !atLastSpace ? line.end : line.end + 1;
        // An empty line takes the normal height. Starting from 0 lets a line of only small pieces
        // be lower.
        if (line.scale == 0) line.scale = 1;
        lines.push_back(line);
    }
    return lines;
}

float TextLayout::NaturalWidth() const {
    // Taking the maximum is valid because Wrap returns at least one line.
    return std::ranges::max(Wrap(kInfinity), {}, &Line::width).width;
}

float TextLayout::WidestWord() const {
    float widest = 0, word = 0;
    for (const Piece& piece : _pieces) {
        word = piece.character == ' ' || piece.character == '\n' ? 0 : word + piece.advance;
        widest = std::max(widest, word);
    }
    return widest;
}

} // namespace engine::ui
