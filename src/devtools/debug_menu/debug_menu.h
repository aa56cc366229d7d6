#pragma once

#include "devtools/debug_menu/debug_menu_page.h"
#include "engine/ui/widgets.h"

class TestUtils;
namespace ProjectConfiguration {
struct ProjectConfig;
}

namespace DebugMenu {

class GuiSurface;

/// The developers' overlay: a list of pages, one page at a time. Injection removes it from a build without the flag.
class DebugMenu final : public Component {
public:
    static constexpr int FontSize = 25;

    Ref<ui::Button> _debugMenuButton;
    /// Keeps touches from the game while the overlay is shown.
    Ref<ui::Image> _blockerLayer;
    Ref<GuiSurface> _surface;
    /// Its commands are offered under the list of pages.
    Ref<TestUtils> _testUtils;

    void GoTo(std::shared_ptr<DebugMenuPage> page) { _history.insert(_history.begin(), std::move(page)); }
    void ToggleVisible();

private:
    void Construct(std::shared_ptr<ProjectConfiguration::ProjectConfig> projectConfig,
                   std::shared_ptr<SceneObjectDIContainer> container);
    INJECT(Construct);
    void OnUpdate() override;

    void Draw();
    void DrawPageList();
    void DrawCommands();
    void DrawBottomBar();

    bool _isShow = false;
    Vec2 _contentScrollPosition, _pageScrollPosition;
    /// The first is on screen; with none, the list of pages is.
    std::vector<std::shared_ptr<DebugMenuPage>> _history;
    std::vector<std::shared_ptr<DebugMenuPage>> _debugMenuPages;
    bool _inited = false;
};

/// On an object of its own below `host`, inactive until it is injected.
DebugMenu& AddDebugMenu(SceneObject& host, Ref<TestUtils> testUtils);

} // namespace DebugMenu
