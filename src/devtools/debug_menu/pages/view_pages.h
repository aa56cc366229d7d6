#pragma once

#include "devtools/debug_menu/debug_menu_page.h"

class WindowsManager;

namespace DebugMenu {

class WindowsDebugMenu final : public DebugMenuPage {
public:
    explicit WindowsDebugMenu(std::shared_ptr<WindowsManager> windows) : _windows(std::move(windows)) {}

    std::string Name() const override { return "Windows"; }
    void Draw() override;

private:
    std::shared_ptr<WindowsManager> _windows;
};

class MarkersDebugMenu final : public DebugMenuPage {
public:
    std::string Name() const override { return "Markers"; }
    void Draw() override;
};

class FPSDebugMenuPage final : public DebugMenuPage {
public:
    std::string Name() const override { return "FPS"; }
    void Draw() override;

private:
    /// The targets offered; -1 is the platform's default.
    static constexpr int _fps[] = {-1, 0, 15, 25, 30, 35, 40, 60, 80, 120, 300};
};

/// Switches parts of the picture off and on, to find what a slow frame is spent on.
class GraphicsMenuPage final : public DebugMenuPage {
public:
    std::string Name() const override { return "Graphics"; }
    void Draw() override;
};

} // namespace DebugMenu
