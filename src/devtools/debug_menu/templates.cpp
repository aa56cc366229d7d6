#include "devtools/debug_menu/debug_menu.h"
#include "devtools/debug_menu/fps_meter.h"
#include "devtools/debug_menu/gui_surface.h"
#include "kit/kit.h"
#include "windows/framework/windows_manager.h"

namespace DebugMenu {

namespace {

/// Above every window of both games.
constexpr int kSortingOrder = 30'000;

/// Keeps a drag over the overlay from moving the map.
class Overlap final : public Component, public ILocalOverlap {};

ui::Button& AddButton(ui::Box& parent) {
    return kit::RoundButton(parent, kit::Tone::Night, "🐞", 96).MinSize(0, 0).Named("Debug");
}

void AddMeter(ui::Box& parent) {
    auto& plate = kit::Pill(parent).Row(kit::kSmallGap).Size(440, 64).Padding(24, 8);
    auto& meter = plate.Node().Add<FPSMeter>();
    meter._value = kit::Label(plate).Width(80);
    meter._details = kit::OnDark(kit::Caption(plate)).Width(190);
    auto& graphs = kit::Stack(plate).Height(40).Grow();
    meter._totalLineRenderer = graphs.Child<GraphLine>();
    meter._totalLineRenderer->_color = kit::palette::kConfirm;
    meter._lineRenderer = graphs.Child<GraphLine>();
    meter._lineRenderer->_color = kit::palette::kPremium;
}

} // namespace

DebugMenu& AddDebugMenu(SceneObject& host, Ref<TestUtils> testUtils) {
    auto& screen = kit::Screen(host.AddChild("DebugMenu"), kSortingOrder).Hidden();
    auto& menu = screen.Node().Add<DebugMenu>();
    menu._testUtils = std::move(testUtils);
    menu._debugMenuButton = AddButton(screen).Pin(ui::anchor::kLeft, {8, -200});
    menu._blockerLayer = screen.Child<ui::Image>().SetColor(engine::kClear).Fill().CatchTouches().Hidden();
    menu._blockerLayer->Node().Add<Overlap>();
    menu._surface = menu._blockerLayer->Child<GuiSurface>();

    // The overlay covers the button, so it has a twin in a corner that the pages leave free.
    AddButton(*menu._blockerLayer).Pin(ui::anchor::kTopLeft, {28, -16}).SetListener(&menu, &DebugMenu::ToggleVisible);
    AddMeter(kit::Stack(*menu._blockerLayer).Pin(ui::anchor::kTop, {0, -kit::kMargin}));
    return menu;
}

} // namespace DebugMenu
