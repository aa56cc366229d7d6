/*
 * Draws the debug menu's controls with Dear ImGui and reports their texts to the surface that runs
 * the pass. BeginPass must come first: it resets the shared Pass, which holds the surface, the
 * control count and whether a row is open. Controls with text then take their place and number
 * from Place, draw themselves and call Note, which reads the item just drawn and so must follow it
 * directly.
 */
#include "devtools/debug_menu/gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include "devtools/debug_menu/gui_surface.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"

namespace DebugMenu::Gui {

namespace {

using engine::ScopeExit;

constexpr int kMostLines = 18;

struct Pass {
    Ref<GuiSurface> surface;
    /// Controls are told apart by the order in which they are drawn.
    int controls = 0;
    bool inRow = false;
};

/// Moves to the next control's place, and gives its id.
std::string Place() {
    Pass& pass = Global<Pass>();
    if (pass.inRow) ImGui::TableNextColumn();
    // ImGui tells items apart only by what stands from ### on, so two buttons with one caption
    // stay separate, and a caption may change between passes.
    return Format("###{0}", ++pass.controls);
}

void Note(std::string_view text) {
    Global<Pass>().surface->Note(text);
}

void MultiLine(const std::string& id, std::string& text, ImGuiInputTextFlags flags) {
    // Three lines of text contain two breaks, hence the + 1; a text of 40 lines gets the height of
    // 18 and scrolls.
    const auto lines = std::min<ptrdiff_t>(std::ranges::count(text, '\n') + 1, kMostLines);
    const float height = static_cast<float>(lines) * ImGui::GetTextLineHeight() + 2 * ImGui::GetStyle().FramePadding.y;
    ImGui::InputTextMultiline(id.c_str(), &text, {-FLT_MIN, height}, flags);
}

std::string Wrapped(const std::string& text, float width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : engine::Split(text, '\n')) {
        const char* end = paragraph.data() + paragraph.size();
        for (const char* from = paragraph.data(); from < end;) {
            // At least one byte is taken, or a width too narrow for a single character would loop
            // forever.
            const char* to = std::max(ImGui::GetFont()->CalcWordWrapPositionA(1, from, end, width), from + 1);
            lines.emplace_back(std::exchange(from, to), to);
        }
    }
    return engine::Join(lines, "\n");
}

} // namespace

void BeginPass(GuiSurface& surface) {
    Global<Pass>() = {surface};
}

bool Button(const std::string& caption) {
    const bool clicked = ImGui::Button((caption + Place()).c_str(), {-FLT_MIN, 0});
    Note(caption);
    return clicked;
}

void Label(const std::string& text) {
    Place();
    if (Global<Pass>().inRow) ImGui::AlignTextToFramePadding();
    ImGui::TextWrapped("%s", text.c_str());
    Note(text);
}

std::string TextField(std::string text) {
    const std::string id = Place();
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputText(id.c_str(), &text);
    Note(text);
    return text;
}

std::string TextArea(std::string text) {
    MultiLine(Place(), text, ImGuiInputTextFlags_None);
    Note(text);
    return text;
}

void Readout(const std::string& text) {
    const std::string id = Place();
    std::string wrapped = Wrapped(text, ImGui::GetContentRegionAvail().x - 2 * ImGui::GetStyle().ScrollbarSize);
    MultiLine(id, wrapped, ImGuiInputTextFlags_ReadOnly);
    // The surface gets the text without the added breaks, so what it lists doesn't depend on the
    // width.
    Note(text);
}

void Space(float points) {
    ImGui::Dummy({0, points});
}

void Separator() {
    ImGui::Separator();
}

void Row(std::initializer_list<float> weights, const Content& content) {
    if (!ImGui::BeginTable(Place().c_str(), static_cast<int>(weights.size()))) return;
    for (const float weight : weights) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch, weight);
    Global<Pass>().inRow = true;
    // Runs even if the content throws, so EndTable still matches BeginTable and later controls
    // don't look for a column.
    const ScopeExit end([] {
        Global<Pass>().inRow = false;
        ImGui::EndTable();
    });
    content();
}

void Colored(Color textColor, const Content& content) {
    ImGui::PushStyleColor(ImGuiCol_Text, {textColor.r, textColor.g, textColor.b, textColor.a});
    const ScopeExit end([] { ImGui::PopStyleColor(); });
    content();
}

void Scroll(Vec2& position, const Content& content, int rowsBelow) {
    const float below = static_cast<float>(rowsBelow) * ImGui::GetFrameHeightWithSpacing();
    // The view's id comes from the address of `position`, which must therefore stay the same from
    // pass to pass.
    ImGui::BeginChild(ImGui::GetID(&position), {0, -below});
    // What follows the view must keep its id however many controls the view holds.
    const ScopeExit end([controls = Global<Pass>().controls] {
        Global<Pass>().controls = controls;
        ImGui::EndChild();
    });

    float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("reported"));
    // If 120 was reported and position.y is still 120, the caller hasn't moved it, and ImGui's own
    // scrolling is taken over; if the caller wrote 0, the view is sent there.
    if (position.y == reported) {
        position.y = ImGui::GetScrollY();
    } else {
        ImGui::SetScrollY(position.y);
    }
    reported = position.y;
    content();
}

} // namespace DebugMenu::Gui
