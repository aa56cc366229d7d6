/*
 * Shapes a text, shrinks and wraps it to fit its box, and paints it. Two caches carry the work:
 * Shaped holds the glyphs in ems, and Placed holds the font size and lines chosen for the current
 * room. A new text drops both, while a new font size drops only the second. Painting and caret
 * lookup share Fitted::Walk, so both see the same pen positions.
 */
#include "engine/ui/text.h"

#include "engine/platform/localization.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

// FitInto gives up at or below this share, even if the text is still too tall.
constexpr float kSmallestShare = 0.45f;

} // namespace

// One result of FitInto. Its lines are index ranges into the layout's pieces, so it must be
// dropped whenever the layout is.
struct Text::Fitted {
    Vec2 room;
    float fontSize = 0;
    float height = 0;
    std::vector<TextLayout::Line> lines;

    /// Calls `visit(index, pen)` for each piece and once for each line's end, with the pen on the baseline.
    template <class Visitor>
    void Walk(const TextLayout& layout, const Rect& area, Align align, Visitor visit) const {
        // The share of a line's spare width that goes to its left.
        const float indent = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
        float top = area.Center().y + height / 2;
        for (const TextLayout::Line& line : lines) {
            Vec2 pen{area.min.x + (room.x - line.width * fontSize) * indent,
                     top - Fonts::kBaseline * line.scale * fontSize};
            for (size_t i = line.first; i < line.end; ++i) {
                visit(i, pen, false);
                pen.x += layout.Pieces()[i].advance * fontSize;
            }
            // This index is one past the line's pieces and may equal Pieces().size(), so a visitor
            // must check the flag before it looks up a piece.
            visit(line.end, pen, true);
            top -= Fonts::kLineHeight * line.scale * fontSize;
        }
    }
};

Text::Text() {
    InitialStyle().shrinks = true;
}

// Defined here because the unique_ptr members need TextLayout and Fitted to be complete types.
Text::~Text() = default;

Text& Text::SetText(std::string text) {
    _key.clear();
    Show(std::move(text));
    return *this;
}

Text& Text::SetKey(std::string key) {
    _key = std::move(key);
    _args.clear();
    // One subscription serves all later keys, because Translate reads the current one.
    if (!_followsLanguage && Localization::Find(_key)) {
        _followsLanguage = true;
        Localization::LanguageChanged().Add(this, &Text::Translate);
    }
    Show(Localization::Translate(_key));
    return *this;
}

Text& Text::Translate() {
    if (_key.empty()) return *this;
    const std::string pattern = Localization::Translate(_key);
    Show(_args.empty() ? pattern : FormatList(pattern, _args));
    return *this;
}

void Text::Show(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _shaped.reset();
    _fitted.reset();
    Invalidate();
}

Text& Text::FontSize(float size) {
    // Placed compares only the room, so it would not notice a new size. The shaped text is in ems
    // and stays valid.
    _fitted.reset();
    Invalidate();
    return Set(_fontSize, size);
}

Text& Text::ShrinkFloor(float share) {
    _floor = share;
    return FontSize(_fontSize);
}

Text& Text::Markup(bool enabled) {
    _markup = enabled;
    _shaped.reset();
    return FontSize(_fontSize);
}

const TextLayout& Text::Shaped() {
    if (!_shaped) _shaped = std::make_unique<TextLayout>(_text, _markup);
    return *_shaped;
}

Text::Fitted Text::FitInto(Vec2 room) {
    const TextLayout& layout = Shaped();
    const auto shareFor = [&](float ems) { return ems > 0 ? room.x / (ems * _fontSize) : 1; };
    // With 20 ems at size 38 in a width of 380, the share is 380 / 760 = 0.5, which the floor
    // lifts to 0.72, so the text will wrap. std::clamp needs a floor of at most 1.
    float share = std::clamp(shareFor(layout.NaturalWidth()), _floor, 1.f);
    // A word of 16 ems lowers that to 380 / 608 = 0.625, which keeps the word whole.
    share = std::max(std::min(share, shareFor(layout.WidestWord())), kSmallestShare);

    // Each turn wraps again at a smaller size, since smaller text may need fewer lines. The last
    // turn can land just under the limit: 0.466 is still tried, then 0.433 is returned whatever
    // its height.
    for (;; share *= 0.93f) {
        Fitted fitted{room, _fontSize * share, 0, layout.Wrap(room.x / (_fontSize * share))};
        for (const auto& line : fitted.lines) fitted.height += Fonts::kLineHeight * line.scale * fitted.fontSize;
        if (fitted.height <= room.y + 0.5f || share <= kSmallestShare) return fitted;
    }
}

const Text::Fitted& Text::Placed() {
    const Vec2 room = ActualSize() - GetStyle().padding.Sum();
    if (!_fitted || _fitted->room != room) _fitted = std::make_unique<Fitted>(FitInto(room));
    return *_fitted;
}

float Text::MeasureWidth() {
    return Shaped().NaturalWidth() * _fontSize;
}

float Text::MeasureHeight(float width) {
    // A line that had to shrink keeps its height, so that neighbouring cards stay level.
    return std::max(FitInto({width, kInfinity}).height, Fonts::kLineHeight * _fontSize);
}

bool Text::Overflows() {
    // FitInto accepts half a unit too much, so a whole unit is exceeded only when it gave up at
    // the smallest share.
    return !_text.empty() && Placed().height > Placed().room.y + 1;
}

bool Text::HasMissingGlyph() {
    return std::ranges::any_of(Shaped().Pieces(), [](const auto& piece) { return piece.glyph.index == 0; });
}

Rect Text::CaretRect(size_t character) {
    const Fitted& fitted = Placed();
    Vec2 place;
    fitted.Walk(Shaped(), GetStyle().padding.Inset(LocalRect()), _align, [&](size_t index, Vec2 pen, bool) {
        // Indices never fall during the walk, so the last match wins. Where a word is split, the
        // same index ends one line and starts the next, and the caret goes to the next.
        if (index <= character) place = pen;
    });
    return {place + Vec2(-0.04f, -0.2f) * fitted.fontSize, place + Vec2(0.04f, 0.95f) * fitted.fontSize};
}

void Text::Paint(Painter& painter) {
    if (_outline.a > 0) {
        const float reach = Placed().fontSize * 0.07f;
        // Eight copies, 45 degrees apart and shifted slightly down, go beneath the text itself.
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * kPi / 4;
            PaintGlyphs(painter, Vec2(std::cos(angle), std::sin(angle) - 0.3f) * reach,
                        _outline.WithAlpha(_outline.a * _color.a));
        }
    }
    PaintGlyphs(painter, {}, std::nullopt);
}

void Text::PaintGlyphs(Painter& painter, Vec2 offset, std::optional<Color> override) {
    const Fitted& fitted = Placed();
    const TextLayout& layout = Shaped();
    const float pixelScale = painter.SteadyScale();
    const Rect area = GetStyle().padding.Inset(LocalRect()).Moved(offset);

    fitted.Walk(layout, area, _align, [&](size_t index, Vec2 pen, bool lineEnd) {
        if (lineEnd) return;
        const TextLayout::Piece& piece = layout.Pieces()[index];
        const float em = fitted.fontSize * piece.scale;
        const bool coloured = piece.icon || piece.glyph.face == Fonts::Glyph::Emoji;
        // Icons and emoji get no outline.
        if (coloured && override) return;

        const Color ink = piece.color ? piece.color->WithAlpha(piece.color->a * _color.a) : _color;
        const Color color = override.value_or(coloured ? kWhite.WithAlpha(_color.a) : ink);
        if (piece.icon) {
            // A square of 1.1 em, centred in the icon's advance of 1.2 em.
            const Rect frame{pen + Vec2(0.05f, -0.18f) * em, pen + Vec2(1.15f, 0.92f) * em};
            return painter.Fill({.rect = frame, .color = color}, Atlas::Current().Find(piece.icon, em * pixelScale),
                                frame);
        }
        const int pixelsPerEm = std::clamp(RoundToInt(em * pixelScale), 4, 400);
        const Atlas::Region& glyph = Atlas::Current().Find(piece.glyph, pixelsPerEm);
        // The atlas measures in pixels, so its sizes are divided back into units. Subtracting the
        // height turns the top edge into the bottom one.
        const Vec2 corner = pen + (glyph.bearing - Vec2(0, glyph.size.y)) / pixelScale;
        painter.Stamp(glyph, {corner, corner + glyph.size / pixelScale}, color);
    });
}

} // namespace engine::ui
