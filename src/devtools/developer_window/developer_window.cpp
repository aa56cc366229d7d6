/*
 * Builds the mini-game's developer window and carries out its cheats. BuildDeveloperWindow lays
 * out the dialog and fills the fields that OnCreate depends on, namely the exits, the button
 * template and the test notification. OnCreate then clones the template once for each cheat, so a
 * new cheat needs just one more AddButton call there.
 */
#include "devtools/developer_window/developer_window.h"

#include "devtools/scene_search.h"
#include "engine/render/renderer.h"
#include "kit/kit.h"
#include "minigame/model/board/board.h"
#include "minigame/model/camera/main_camera.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/windows/dressing.h"

namespace Emberfold::UI::Windows {

namespace {

void BuildDeveloperWindow(DeveloperWindow& window) {
    const auto dialog = dress::Dialog(window, {}, kit::Tone::Rare);
    dialog.title.SetText("Developer");
    window._exits = {dialog.close, dialog.backdrop};
    window._notification = {"Test", "A test notification from Emberfold.", "icon_small", "icon_large", 99};
    window._toClone = Template<ui::Button>(kit::Grid(dialog.body, 2), [](ui::Button& button) {
        kit::DressButton(button, kit::Tone::Inform);
        kit::OnDark(kit::Heading(button));
    });
}

// Registers the builder for this window type during static initialisation.
const Window::Entry<DeveloperWindow> kDeveloperWindow(BuildDeveloperWindow);

} // namespace

void DeveloperWindow::CameraMaskFlipper::Flip() {
    engine::LayerMask& seen = MainCamera::Camera()->_cullingMask;
    // The camera's mask is saved at each switch away from it, not once at the start, so changes
    // made to it in between are restored too.
    if (!_flipped) _defaultMask = seen;
    _flipped = !_flipped;
    seen = _flipped ? _mask : _defaultMask;
}

void DeveloperWindow::OnCreate() {
    for (const auto& exit : _exits) exit->SetListener(this, [] { Destroy<DeveloperWindow>(); });

    AddButton("+Gold", [] { Multiply(CurrencyType::Gold); });
    AddButton("+Scales", [] { Multiply(CurrencyType::Scales); });
    AddButton("+Crystals", [] { Multiply(CurrencyType::Crystals); });
    AddButton("FlipCam", [this] { _cameraMaskFlipper.Flip(); });
    AddButton("KillRender", KillRender);
    AddButton("CreatePush", [this] { PushTest::Instance()->Create(_notification, 10); });
    // Cancels with the same notification object that CreatePush passes, so the two agree on what
    // is meant.
    AddButton("CancelPush", [this] { PushTest::Instance()->Cancel(_notification); });
    // Searches active objects only, so once the object is off, another press does not find it and
    // cannot turn it back on.
    AddButton("KillTutor", [] { devtools::ToggleObject("TutorialMachine", engine::Search::ActiveOnly); });
    AddButton("Dragon", [this] { SpawnDragon(); });
}

void DeveloperWindow::AddButton(const std::string& label, std::function<void()> action) {
    const auto button = _toClone.Instantiate();
    kit::TextOf(*button).SetText(label);
    button->SetListener(this, std::move(action));
}

void DeveloperWindow::Multiply(CurrencyType type) {
    // Adds ten times the balance, which makes it eleven times as large. The minimum of 1 gets an
    // empty balance moving: 0, 1, 11, 121.
    if (const auto currency = Currency::Get(type)) currency->Add(std::max<BigInteger>(currency->Value() * 10, 1));
}

void DeveloperWindow::KillRender() {
    for (const auto& renderer : engine::Scenes::FindAll<engine::Renderer>()) {
        // Stops at the first renderer that is still enabled, so each press removes one more from
        // the picture.
        if (renderer->IsEnabled()) return renderer->SetEnabled(false);
    }
}

void DeveloperWindow::SpawnDragon() const {
    constexpr int kRadius = 99, kLevel = 99;
    const auto board = Board::Instance();
    // Without a free cell within the radius, nothing is spawned.
    if (const auto cell = board->GetClosestFreePoint({0, 0}, kRadius)) {
        board->SpawnObject<Digger>(*cell, Angle::Forward, _dragon, [](Digger& dragon) { dragon.SetLevel(kLevel); });
    }
}

} // namespace Emberfold::UI::Windows
