/*
 * Walks the canvases of the current frame and gathers the boxes that show, then narrows them to
 * non-empty texts and adds a test failure for each one that reads badly. ExpectLegibleTexts rests
 * on ShownTexts and that on ShownBoxes, so the three share one notion of what is shown.
 */
#include "support/shown_widgets.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/render/frame.h"

using namespace engine;

namespace {

void CollectShown(const SceneObject& object, std::vector<Ref<ui::Box>>& shown) {
    ui::Box* box = ui::Box::On(object);
    // A transparent group or a zero x scale hides the whole subtree. A merely disabled box is left
    // out below, but its children are still visited.
    if (box && (box->GroupAlpha() <= 0 || object.LocalScale().x == 0)) return;
    if (box && box->IsEnabled()) shown.emplace_back(box);
    for (const auto& child : object.Children()) {
        const ui::Box* inner = ui::Box::On(*child);
        // A nested canvas is not entered from its parent; it counts only through a pass of its
        // own.
        if (child->IsActiveSelf() && !(inner && inner->IsCanvas())) CollectShown(*child, shown);
    }
}

/// Where the widget's text is in trouble, the reason.
std::optional<std::string> Defect(ui::Text& text) {
    // A raw key needs an underscore and must be the whole text: "shop_title" matches, "Shop" does
    // not. A placeholder such as "{0}" or "{0:N1}" is found anywhere in the text.
    static const std::regex kRawKey("[a-zA-Z]+(_[a-zA-Z0-9]+)+"), kPlaceholder(R"(\{[0-9][^}]*\})");
    if (text.Overflows()) return "does not fit its box";
    if (text.HasMissingGlyph()) return "has a character that no font has";
    if (std::regex_match(text.GetText(), kRawKey)) return "is a raw key";
    if (std::regex_search(text.GetText(), kPlaceholder)) return "has an unfilled placeholder";
    return std::nullopt;
}

} // namespace

std::vector<Ref<ui::Box>> ShownBoxes() {
    std::vector<Ref<ui::Box>> shown;
    const auto& passes = Frame::Passes();
    // Passes are walked backwards, so the canvas of the last pass comes first.
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        if (const auto canvas = pass->As<ui::Canvas>()) CollectShown(canvas->Node(), shown);
    }
    return shown;
}

std::vector<Ref<ui::Text>> ShownTexts() {
    std::vector<Ref<ui::Text>> texts;
    for (const auto& box : ShownBoxes()) {
        if (const auto text = box.As<ui::Text>(); text && !text->GetText().empty()) texts.push_back(text);
    }
    return texts;
}

void ExpectLegibleTexts(std::string_view screenName) {
    for (const auto& text : ShownTexts()) {
        if (const auto defect = Defect(*text))
            ADD_FAILURE() << screenName << ": \"" << text->GetText() << "\" " << *defect;
    }
}
