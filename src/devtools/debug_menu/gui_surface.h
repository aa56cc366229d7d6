#pragma once

#include "engine/prelude.h"
#include "engine/ui/box.h"

struct ImGuiContext;

namespace DebugMenu {

/// Hosts Dear ImGui on a box: fed by our input, and painted by our canvas.
class GuiSurface final : public ui::Box {
public:
    /// Something that the last pass drew.
    struct Control {
        std::string text;
        /// In screen pixels; it may be scrolled out of sight.
        engine::Rect rect;
        bool visible = false;
    };

    GuiSurface();
    ~GuiSurface() override;

    /// Runs one pass over the whole box. `draw` uses the functions of gui.h.
    void RunPass(float fontSize, const std::function<void()>& draw);
    /// In drawing order: how a test finds a button to touch, and reads a page.
    const std::vector<Control>& Controls() const { return _controls; }
    /// Lists the item that ImGui has just drawn.
    void Note(std::string_view text);

    void Paint(ui::Painter& painter) override;

private:
    void CreateContext(float fontSize);
    void FeedInput();
    /// ImGui's points run from the upper left corner, y down.
    Vec2 ToLocal(Vec2 point);
    Vec2 ToPoints(Vec2 screen);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    Sprite _font;
    std::vector<Control> _controls;
};

} // namespace DebugMenu
