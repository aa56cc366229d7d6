/*
 * Draws four small pages of the debug menu that open a window, switch the map markers and change
 * frame pacing or rendering. Apart from the window page, they keep no state of their own: a press
 * acts directly on global switches, application settings or objects found in the scene. Toggles
 * rely on a button returning true only for a press, so that `^=` flips the value then and leaves
 * it alone otherwise.
 */
#include "devtools/debug_menu/pages/view_pages.h"

#include "devtools/scene_search.h"
#include "engine/platform/application.h"
#include "engine/render/render_switches.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game_ui/region_catalog/region_catalog_window.h"
#include "region_view/markers/markers_manager.h"
#include "windows/framework/windows_manager.h"

namespace DebugMenu {

void WindowsDebugMenu::Draw() {
    if (Gui::Button("Spawn Region Catalog Window")) _windows->Spawn<RegionCatalogWindow>()->Init();
}

void MarkersDebugMenu::Draw() {
    // Must stay a reference: the flip below has to reach the global switch, not a copy.
    bool& forceDisable = Global<MarkersManager::Switch>().forceDisable;
    Gui::Label(Format("Forcibly disabled: {0}", forceDisable));
    forceDisable ^= Gui::Button(forceDisable ? "Enable" : "Disable");
}

void FPSDebugMenuPage::Draw() {
    for (const int fps : _fps) {
        if (Gui::Button(Format("Force {0} FPS", fps))) engine::Application::SetTargetFrameRate(fps);
    }
    // Offers six settings, from -1 to 4.
    for (int count = -1; count <= 4; ++count) {
        if (Gui::Button(Format("vSyncCount {0}", count))) engine::Application::SetVSyncCount(count);
    }
}

void GraphicsMenuPage::Draw() {
    using engine::Search;
    // The second string is the name by which the object is looked up, so renaming the object in
    // the scene means changing it here.
    constexpr std::pair<const char*, const char*> kObjects[] = {{"Set active floor", "Floor"},
                                                                {"Set active decals", "DecalsSpawner"},
                                                                {"Set active fog", "FogOfWar"},
                                                                {"Set active inner fog", "FogOfWarBorders"},
                                                                {"Set active NEW fog", "NewFog"},
                                                                {"Set active NewBorder", "NewBorder"},
                                                                {"Set active NewSimpleBorder", "NewSimpleBorder"}};
    for (const auto& [caption, name] : kObjects) {
        // Inactive objects are included, since otherwise an object that was switched off could not
        // be found to switch it on again.
        if (Gui::Button(caption)) devtools::ToggleObject(name, Search::IncludeInactive);
    }

    Global<engine::RenderSwitches>().shadows ^= Gui::Button("Set active shadows");
    Global<engine::RenderSwitches>().sunlight ^= Gui::Button("Set active lights");
    if (Gui::Button("Set active renderers")) {
        // Flips each renderer by itself, so those that were disabled before the press become
        // enabled.
        for (const auto& renderer : engine::Scenes::FindAll<engine::Renderer>())
            renderer->SetEnabled(!renderer->IsEnabled());
    }
    if (Gui::Button("Set active windows")) {
        // Flips the window's own flag, which can be set even while an inactive parent hides the
        // window. Hidden windows are searched as well, so a second press brings back those that
        // the first one hid.
        for (const auto& window : engine::Scenes::FindAll<Window>(Search::IncludeInactive))
            window->SetActive(!window->Node().IsActiveSelf());
    }
    // Instancing is part of OpenGL ES 3.0, without which the game does not start.
    Gui::Label(Format("Supports Gpu Instancing {0}", true));
}

} // namespace DebugMenu
