#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/ui/box.h"

namespace engine::ui {

class TextLayout;

/// Text that stays inside its box: it shrinks to a floor, then wraps, and shrinks further only if it is still too
/// tall. It is centred vertically. Emoji are drawn in colour; see TextLayout for the markup.
class Text : public Chain<Text, Box> {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// Shows the text as it stands, and forgets any key.
    Text& SetText(std::string text);
    /// Shows the key's translation and follows the language. A key without a translation is shown itself.
    Text& SetKey(std::string key);
    const std::string& Key() const { return _key; }

    /// Fills the placeholders of the key's translation, now and whenever the language changes.
    template <class... Args>
    Text& SetArgs(const Args&... args) {
        _args = {FormatArg(args)...};
        return Translate();
    }

    Color GetColor() const { return _color; }
    Text& SetColor(Color color) { return Set(_color, color); }
    Text& FontSize(float size);
    /// The share of its size that it shrinks to before it wraps; 1 wraps at once.
    Text& ShrinkFloor(float share);
    /// Start is left.
    Text& TextAlign(Align align) { return Set(_align, align); }
    Text& Left() { return TextAlign(Align::Start); }
    Text& Right() { return TextAlign(Align::End); }
    /// Keeps the text readable over a busy picture.
    Text& Outline(Color color) { return Set(_outline, color); }
    /// Off for anything that a player typed.
    Text& Markup(bool enabled);

    /// Too long for its box even at the smallest size.
    bool Overflows();
    bool HasMissingGlyph();
    /// Where a caret before this character stands, in the text's own units.
    Rect CaretRect(size_t character);

    void Paint(Painter& painter) override;

private:
    struct Fitted;

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    Text& Translate();
    void Show(std::string text);
    const TextLayout& Shaped();
    Fitted FitInto(Vec2 room);
    const Fitted& Placed();
    void PaintGlyphs(Painter& painter, Vec2 offset, std::optional<Color> override);

    std::string _text;
    std::string _key;
    std::vector<FormatArg> _args;
    bool _followsLanguage = false;

    Color _color = kBlack;
    Color _outline = kClear;
    float _fontSize = 38;
    float _floor = 0.72f;
    Align _align = Align::Center;
    bool _markup = true;

    std::unique_ptr<TextLayout> _shaped;
    std::unique_ptr<Fitted> _fitted;
};

} // namespace engine::ui
