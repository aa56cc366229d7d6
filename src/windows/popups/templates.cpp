#include "windows/popups/templates.h"

#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/popups/clean_window.h"
#include "windows/popups/neighbour_building_window.h"
#include "windows/popups/penalty_window.h"
#include "windows/produced/templates.h"

namespace {

using kit::Tone;
namespace palette = kit::palette;

void BuildTimerSkip(TimerSkipWindow& window, Sprite icon, const char* titleKey, const char* adKey) {
    const auto popUp = dress::PopUp(window, 720);
    window._hide = popUp.outside;
    window._motion = popUp.motion;

    auto& heading = kit::Row(popUp.body, 16);
    kit::Icon(heading, std::move(icon), 72);
    kit::Label(heading, titleKey).Left().Grow();
    window._timeLeft = kit::Heading(heading);

    auto& ways = kit::Row(popUp.body, 16);
    window._speedUp = displays::AdButton(ways, adKey).Named("SkipByAd").Grow();
    window._skip = kit::Button(ways, Tone::Confirm, "💎", "").Named("SkipByGems").Grow();
    window._skipPrice = kit::Heading(window._skip);
    window._back = window._skip;
    window._enoughGems = window._deficitGems = palette::kOnDark;
    window._enoughBack = palette::kConfirm;
    window._deficitBack = palette::kDanger;
}

void BuildCleanWindow(CleanWindow& window) {
    BuildTimerSkip(window, "🪓", "ui_clearing", "ui_clearing_ad");
    window._skipDuration = kit::TextOf(*window._speedUp);
}

void BuildPenaltyWindow(PenaltyWindow& window) {
    BuildTimerSkip(window, "🚚", "ui_penalty", "ui_penalty_ad");
}

void BuildNeighbourBuildingWindow(NeighbourBuildingWindow& window) {
    const auto popUp = dress::PopUp(window, 760);
    window._close = popUp.outside;
    window._motion = popUp.motion;

    auto& owner = kit::Row(popUp.body, 20);
    window._avatar = kit::Icon(kit::Disc(owner, palette::kSky, 120), {}, 88);
    window._name = kit::Heading(owner).Left().Grow().Markup(false);
    auto& level = kit::Pill(owner, Tone::Inform).Row(6);
    kit::Icon(level, "⭐", 44);
    window._level = kit::OnDark(kit::Label(level));
    window._craft = produced::Tiles(popUp.body);
    window._craftRoot = window._craft->Node();
}

const WindowTemplate<CleanWindow> kClean(BuildCleanWindow);
const WindowTemplate<PenaltyWindow> kPenalty(BuildPenaltyWindow);
const WindowTemplate<NeighbourBuildingWindow> kNeighbour(BuildNeighbourBuildingWindow);

} // namespace

dress::PopUpParts dress::PopUp(Window& window, float width) {
    constexpr float kLift = 130;
    window._screenOverlap = true;
    auto& screen = Passive(window, order::kPopup);
    auto& outside = kit::Backdrop(screen, engine::kClear);

    auto& point = kit::Stack(screen).Pin(kit::anchor::kCenter);
    auto& tail = point.Child<ui::Image>().Size(64).Pin(kit::anchor::kCenter, {0, kLift + 8});
    tail.SetColor(palette::kPaperEdge).SetSkin({.radius = 12}).Node().SetLocalRotation(Euler(0, 0, 45));
    auto& body = kit::Panel(point).Width(width).Pin(kit::anchor::kBottom, {0, kLift});
    PopIn(window, point);

    auto& motion = window.Node().Add<PopUpMotion>();
    motion._movable = point;
    motion._bounds = body;
    motion._area = kit::Stack(screen).Anchors({0, 0}, {1, 1}, {16, 150, 16, 260});
    motion._speed = 0.35f;
    return {outside, body, motion};
}
