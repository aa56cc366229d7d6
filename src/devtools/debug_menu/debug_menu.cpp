/*
 * Runs the developers' menu in immediate mode: while it is shown, each update lays everything out
 * anew and acts on the buttons pressed in that same pass. Construct makes the pages and enables
 * drawing, and ToggleVisible shows or hides the result. Draw then chooses between the list and the
 * page at the front of `_history`, which GoTo, Back and Exit change.
 */
#include "devtools/debug_menu/debug_menu.h"

#include "devtools/debug_menu/gui_surface.h"
#include "devtools/debug_menu/pages/account_pages.h"
#include "devtools/debug_menu/pages/bot_menu_page.h"
#include "devtools/debug_menu/pages/building_pages.h"
#include "devtools/debug_menu/pages/cheats_menu_page.h"
#include "devtools/debug_menu/pages/emberfold_menu_page.h"
#include "devtools/debug_menu/pages/logs_debug_menu_page.h"
#include "devtools/debug_menu/pages/view_pages.h"
#include "devtools/test_bench/test_utils.h"
#include "foundation/config/project_config.h"
#include "foundation/di/container.h"

namespace DebugMenu {

namespace {

template <class... Pages>
std::vector<std::shared_ptr<DebugMenuPage>> MakePages(SceneObjectDIContainer& container) {
    // A braced list is evaluated from left to right, so pages are made, and later listed, in the
    // order of the template arguments.
    return {container.Instantiate<Pages>()...};
}

} // namespace

void DebugMenu::Construct(std::shared_ptr<ProjectConfig> projectConfig,
                          std::shared_ptr<SceneObjectDIContainer> container) {
    // Returns before `_inited` is set, so OnUpdate draws nothing on an object that is going away.
    if (!projectConfig->DebugMenu()) return Node().Destroy();
    _debugMenuPages =
        MakePages<UserDebugMenuPage, WindowsDebugMenu, BuildingDebugMenuPage, MarkersDebugMenu, LogsDebugMenuPage,
                  FPSDebugMenuPage, BotMenuPage, CheatsMenuPage, GraphicsMenuPage, BuildingInfoMenuPage,
                  ContestRoomInfoMenuPage, QuestsMenuPage, EmberfoldMenuPage, MediationMenuPage>(*container);
    _debugMenuButton->SetListener(this, &DebugMenu::ToggleVisible);
    SetActive(true);
    _inited = true;
}

void DebugMenu::ToggleVisible() {
    _isShow = !_isShow;
    _blockerLayer->SetActive(_isShow);
}

void DebugMenu::OnUpdate() {
    if (_inited && _isShow) _surface->RunPass(FontSize, [this] { Draw(); });
}

void DebugMenu::Draw() {
    // Room for the menu's own button and the frame-rate meter.
    Gui::Space(44);
    // The list and the pages scroll separately, so that Back finds the list where it was left.
    if (_history.empty()) {
        Gui::Scroll(_contentScrollPosition, [this] { DrawPageList(); }, 1);
    } else {
        Gui::Scroll(_pageScrollPosition, [this] { engine::Guarded([this] { _history.front()->Draw(); }); }, 1);
    }
    // Outside the scrolled area, so the buttons stay in reach however long a page is.
    DrawBottomBar();
}

void DebugMenu::DrawPageList() {
    for (const auto& page : _debugMenuPages) {
        // GoTo touches `_history` alone, so the loop over the pages stays valid. The list is
        // finished in this pass, and the page appears in the next.
        if (Gui::Button(page->Name())) GoTo(page);
    }
    engine::Guarded([this] { DrawCommands(); });
}

void DebugMenu::DrawCommands() {
    if (!_testUtils) return;
    Gui::Space(20);
    Gui::Label("Commands:");
    if (Gui::Button("ReloadGame")) _testUtils->ReloadGame().Detach();
    if (Gui::Button("Reconnect")) _testUtils->Reconnect().Detach();
    if (Gui::Button("ClearLocalStorage")) _testUtils->ClearLocalStorage();
    Gui::Label("Action and JSON data of the custom message:");
    // Each field returns its edited text, which has to be stored on every pass or the typing would
    // be lost.
    _testUtils->_message = Gui::TextField(_testUtils->_message);
    _testUtils->_data = Gui::TextArea(_testUtils->_data);
    if (Gui::Button("Send custom message")) _testUtils->SendCustomMessage();
    if (Gui::Button("Send custom message 10")) _testUtils->SendCustomMessages();
}

void DebugMenu::DrawBottomBar() {
    bool back = false, exit = false;
    if (_history.empty()) {
        exit = Gui::Button("Exit");
    } else {
        Gui::Row({1, 1}, [&] {
            back = Gui::Button("Back");
            exit = Gui::Button("Exit");
        });
    }

    // All pages share this position, so it is reset for the next one to start at its top.
    if (back || exit) _pageScrollPosition = {};
    // Back is offered only while a page is open, so there is an entry to erase. If A opened B,
    // `_history` is {B, A}, and this leaves A on screen.
    if (back) _history.erase(_history.begin());
    if (exit) {
        _history.clear();
        ToggleVisible();
    }
}

} // namespace DebugMenu
