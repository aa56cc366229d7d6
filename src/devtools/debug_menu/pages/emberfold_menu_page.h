/*
 * Declares the debug page for the mini-game, whose step buttons edit two numbers that the page
 * itself remembers between draws.
 */
#pragma once

#include "devtools/debug_menu/debug_menu_page.h"

class RegionManager;
class WindowsManager;

namespace DebugMenu {

class EmberfoldMenuPage final : public DebugMenuPage {
public:
    EmberfoldMenuPage(std::shared_ptr<WindowsManager> windows, std::shared_ptr<SceneObjectDIContainer> container,
                      std::shared_ptr<RegionManager> region)
        : _windows(std::move(windows)), _container(std::move(container)), _region(std::move(region)) {}

    std::string Name() const override { return "Emberfold"; }
    void Draw() override;

private:
    static void ModValue(std::string_view name, int& value, int factor);
    void DrawTime();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<SceneObjectDIContainer> _container;
    std::shared_ptr<RegionManager> _region;
    int _skipSeconds = 1;
    // Drawing the page during play applies this value at once, so a newly made page sets the scale
    // to 1.
    int _timescale = 1;
};

} // namespace DebugMenu
