#pragma once

#include "devtools/debug_menu/gui.h"
#include "foundation/prelude.h"

namespace DebugMenu {

class DebugMenuPage : public Object {
public:
    virtual std::string Name() const = 0;
    /// Lays the page out, and acts on the buttons pressed, in one pass.
    virtual void Draw() = 0;

protected:
    // Both give the text as edited in this pass; a page that only shows a value ignores it.
    static std::string TextField(const std::string& title, std::string value) {
        Gui::Row({2, 3}, [&] {
            Gui::Label(title);
            value = Gui::TextField(std::move(value));
        });
        return value;
    }
    static std::string TextArea(const std::string& title, std::string value) {
        Gui::Label(title);
        return Gui::TextArea(std::move(value));
    }

    static void DrawBusy() { Gui::Label("Processing" + std::string(RoundToInt(Time::Now() * 2) % 3, '.')); }

    /// The arithmetic of a "+" and "-" row: it never goes below 1, and starts again from there on overflow.
    static int Stepped(int value, int factor, bool up, bool down) {
        if (up) value = static_cast<int>(static_cast<int64_t>(value) * factor);
        if (down) value /= factor;
        return std::max(value, 1);
    }
};

/// The least that a page needs. To see it, add it to the menu's table.
class ExampleDebubMenuPage final : public DebugMenuPage {
public:
    std::string Name() const override { return "ExampleDebubMenuPage"; }
    void Draw() override {
        Gui::Label("HELLO!");
        Gui::Button("CLICK!");
    }
};

} // namespace DebugMenu
