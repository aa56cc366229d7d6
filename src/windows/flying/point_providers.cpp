/*
 * Each provider answers with a point in screen pixels. The two that aim at a part of the interface
 * fall back on a fixed share of the screen while that part is absent.
 */
#include "windows/flying/point_providers.h"

#include "engine/platform/screen.h"
#include "foundation/di/game_root.h"
#include "foundation/input/extended_touch_input.h"
#include "game_ui/hud/hud_window.h"
#include "server/records/wallet.h"
#include "windows/displays/wallet_display.h"
#include "windows/framework/windows_manager.h"

namespace {

// On a screen of 1000 by 2000, the shares {0.1, 0.85} give the pixel {100, 1700}.
Vec3 OnScreen(Vec2 shares) {
    return {shares * Vec2(engine::Screen::Size()), 0};
}

} // namespace

Vec3 CurrencyPointProvider::GetPoint(int resourceId) const {
    return WalletDisplay::GetOrigin(CurrencyTypeExtentions::AsCurrency(resourceId))
        .value_or(OnScreen(_defaultPosition));
}

Vec3 WarehousePointProvider::GetPoint(int) const {
    const auto hud = GameRoot::Instance().Get<WindowsManager>()->Get<HudWindow>();
    return hud ? hud->WarehouseOrigin() : OnScreen(_defaultPosition);
}

void LastTapPointProvider::OnUpdate() {
    // With no finger or several, the last position stays, so icons launched after the finger lifts
    // still start there.
    if (ExtendedTouchInput::TouchCount() == 1) _tap = ExtendedTouchInput::GetTouch(0).position;
}
