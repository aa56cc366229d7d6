/*
 * Builds the widgets of the markers in code and stores them in the fields that the marker classes
 * read later. A builder sets up a body column, plain or yielding to its neighbours, and puts a
 * bubble or a name plate into it. The distance limits set on the way are the ones that
 * MarkersManager compares with the camera's distance. Texts and icons that depend on game data get
 * placeholders here, and are filled in when a marker is given its data.
 */
#include "region_view/markers/templates.h"

#include "engine/platform/screen.h"
#include "foundation/widgets/localized_text_args.h"
#include "foundation/widgets/text_args.h"
#include "kit/kit.h"
#include "kit/motion.h"
#include "kit/skins.h"
#include "region_view/markers/boid_markers.h"
#include "region_view/markers/build_point_marker.h"
#include "region_view/markers/building_marker.h"
#include "region_view/markers/dirty_point_marker.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/markers/parking_marker.h"
#include "region_view/markers/penalty_marker.h"
#include "region_view/markers/schedule_marker.h"
#include "region_view/markers/townhall_marker.h"
#include "windows/timers/timer.h"

using namespace kit::palette;
using UI::Markers::Marker;

namespace {

/// From farther than this, the small markers give way to those that stand for a whole parking or town.
constexpr int kDetailDistance = 450;
// The limit for markers that stay up from afar; beyond it the manager scales them to zero.
constexpr int kAnyDistance = 2000;

/// "04:59", with hours in front when there are any.
class ClockTimer : public Timer {
public:
    // Asks for all three parts because the callback below reads three numbers, hours first.
    explicit ClockTimer(ui::Text& text) : _text(text) {
        _root = text.Node();
        _hours = _minutes = _seconds = true;
    }

private:
    void OnTimeChanged(std::span<const std::string> numbers) override {
        // Hours are dropped only when they read exactly "00": "01", "04", "59" gives "01:04:59".
        _text->SetText((numbers[0] == "00" ? "" : numbers[0] + ":") + numbers[1] + ":" + numbers[2]);
    }

    Ref<ui::Text> _text;
};

/// The column that holds a marker's parts and stands on its target.
ui::Box& Body(Marker& marker, int maxDistance) {
    marker._maxDistance = maxDistance;
    // Takes back half of the shrinking with distance, so a marker at twice the scale factor's
    // distance is drawn at 0.75 instead of 0.5.
    marker._distanceAffect = 0.5f;
    // The manager sets the node's position to a screen point, hence the corner pin; the bottom
    // pivot lets the column rise from the target.
    auto& root = ui::BoxOf(marker).Pin(kit::anchor::kBottomLeft).Pivot(kit::anchor::kBottom);
    return kit::Column(root, 6).AlignChildren(kit::Align::Center).Pivot(kit::anchor::kBottom).Named("Body");
}

/// The same, giving way to its neighbours; `size` is about what it measures.
ui::Box& YieldingBody(Marker& marker, int maxDistance, Vec2 size) {
    auto& body = Body(marker, maxDistance);
    auto& boid = marker.Node().Add<BoidMarker>();
    // The origin is the node that the manager places, and the movable part is the body inside it,
    // so pushing markers apart does not fight with following the target.
    boid._origin = marker.Node();
    boid._movable = body.Node();
    // Half the size, scaled from a screen 1080 wide to the real one: {240, 104} gives 120 by 52
    // there, and 160 by about 69 on a screen 1440 wide.
    boid._avoidBounds = size / 2.f * engine::Screen::Size().x / 1080.f;
    return body;
}

// The rounded, tappable face of a marker. Callers may set the padding again afterwards; in each
// bubble here the last value exceeds the second by 6, the height of the lip, so keep that
// difference when changing one.
template <class Control = MarkerButton>
Control& Bubble(ui::Parent parent, kit::Tone tone = kit::Tone::Paper) {
    auto& bubble = parent->Child<Control>();
    bubble.SetColor(kit::FaceColor(tone))
        .SetSkin({.radius = kit::skins::kRound, .sheen = 0.15f, .lip = 6, .shadow = 18});
    bubble.Row(10).Padding({10, 10, 24, 16}).Named("Bubble");
    bubble._sink = 4;
    kit::AddClick(bubble);
    return bubble;
}

/// An icon in a ring that fills up. Returns the ring.
ui::Image& Dial(ui::Parent parent, Sprite icon, Color color) {
    const ui::Skin ring{.radius = kit::skins::kRound, .ring = 9};
    auto& track = parent->Child<ui::Image>().SetColor(kGroove).SetSkin(ring).Size(76);
    // Shares the track's skin, so that the coloured part lies exactly over the groove. This is the
    // image whose fill amount the markers change.
    auto& fill = track.Child<ui::Image>().SetColor(color).SetSkin(ring).Fill();
    fill._fillMethod = ui::FillMethod::Radial;
    kit::Icon(track, std::move(icon), 42);
    return fill;
}

ui::Text& Countdown(ui::Parent parent) {
    // The minimum width keeps the bubble from changing size as the digits do.
    return kit::Label(parent).SetText("00:00").MinSize(112, 0);
}

// Sets every widget that ParkingMarker's update and tap handling use. The body must belong to the
// same marker.
void FillParkingMarker(ParkingMarker& marker, ui::Box& body, Sprite icon) {
    auto& bubble = Bubble(body).Padding({16, 12, 16, 18});
    marker._focus = bubble;
    marker._activeRoot = kit::Icon(bubble, std::move(icon), 72).Node();
    auto& penalty = kit::Row(bubble, 10).Hidden();
    marker._penaltyRoot = penalty.Node();
    marker._progress = Dial(penalty, "⏳", kDanger);
    marker._time = Countdown(penalty);
    // Only the bubble is in the group, so a contest schedule in the same body stays when the
    // camera comes close.
    marker._visibility = {{Marker::Visibility::Mode::Greater, kDetailDistance, {bubble.Node()}}};
}

// The ticket and both pills start hidden, and the first update of ScheduleMarker chooses which of
// them shows.
void BuildScheduleMarker(ScheduleMarker& marker) {
    auto& holder = ui::BoxOf(marker).Column().AlignChildren(kit::Align::Center);
    auto& ticket = Bubble<ui::Button>(holder, kit::Tone::Rare).Padding({24, 12, 28, 18}).Hidden();
    kit::Icon(ticket, "🎫", kit::kSmallIcon);
    kit::OnDark(kit::Label(ticket, "region_contest_join"));
    marker._limboRoot = ticket.Node();
    marker._activateTicket = ticket;

    // Finishes a pill with its localized text. Both texts go into `_args`, so they get the same
    // numbers whichever pill is showing.
    const auto countdown = [&](ui::Box& pill, std::string key) -> SceneObject& {
        marker._args.emplace_back(LocalizedTextArgs::On(kit::Caption(pill).SetColor(kInk), std::move(key)));
        marker._args.back()->SetArgs(0, 0);
        return pill.Hidden().Node();
    };
    auto& waiting = kit::Pill(holder, kit::Tone::Paper);
    kit::Icon(waiting, "🏁", kit::kSmallIcon);
    marker._waitRoot = countdown(waiting, "region_contest_starts");
    auto& running = kit::Pill(holder, kit::Tone::Paper).Padding({10, 8, 24, 8});
    marker._fill = Dial(running, "🏆", kRare);
    marker._activeRoot = countdown(running, "region_contest_ends");
}

/// The picture always shows, and the name at the distances given.
void NamePlate(TownhallMarker& marker, kit::Tone tone, std::pair<Marker::Visibility::Mode, float> named) {
    auto& plate = kit::Pill(Body(marker, kAnyDistance), tone).Padding(8).Row(0);
    marker._avatar = kit::Icon(kit::Disc(plate, kCard, 64), {}, 48);
    auto& caption = kit::Row(plate).Padding({12, 0, 18, 0});
    // The name is a user's nickname, so markup in it is shown as plain characters.
    marker._name = kit::Label(caption).Markup(false).SetColor(kit::TextColor(tone)).MaxWidth(340);
    marker._visibility = {{named.first, named.second, {caption.Node()}}};
}

} // namespace

void BuildMarkersManager(MarkersManager& manager, BoidMarkers& solver) {
    // Replaces the default of 200: a marker has its own size at a distance of 210, and twice that
    // at 105.
    manager._scaleFactor = 210;
    manager._rizeDuration = 0.35f;
    solver._avoidancePower = 14;
    solver._originMagnetismPower = 2;
}

void BuildBuildingMarker(BuildingMarker& marker) {
    // Reaches to 530, so between 450 and 530 it overlaps with the parking markers instead of
    // leaving a gap.
    auto& body = YieldingBody(marker, kDetailDistance + 80, {200, 84});
    auto& bubble = Bubble(body).Padding({8, 8, 20, 14});
    marker._root = bubble.Node();
    marker._expand = bubble;
    marker._level = kit::OnDark(kit::Label(kit::Disc(bubble, kInform, 58)));

    auto& gauge = kit::Column(bubble, 2).Width(116);
    auto& energy = marker.Node().Add<BuildingMarkerEnergy>();
    auto& reading = kit::CenteredRow(gauge, 0);
    kit::Icon(reading, "⚡", 32);
    energy._energyPercent = kit::Caption(reading).SetText("0%").SetColor(kInk);
    // Lets a tap on the bar reach the bubble around it.
    auto& bar = gauge.Child<ui::Slider>().Height(12).CatchTouches(false);
    bar.SetColor(kGroove).SetSkin({.radius = kit::skins::kRound});
    bar._fill = bar.Child<ui::Image>().SetColor(kPremium).SetSkin({.radius = kit::skins::kRound}).Fill();
    energy._energyFill = bar;
    marker._energy = energy;
}

void BuildBuildPointMarker(BuildPointMarker& marker) {
    // Does not yield to its neighbours, so it stays exactly over the point to build on.
    auto& body = Body(marker, kAnyDistance);
    auto& bubble = Bubble(body, kit::Tone::Confirm).Padding({10, 10, 28, 16}).Pivot(kit::anchor::kBottom);
    kit::Icon(kit::Disc(bubble, kCard, 60), "🔨", 42);
    kit::OnDark(kit::Label(bubble, "region_build_here"));
    // Pulses the body while the clip below scales the bubble inside it, so the two animations do
    // not overwrite each other's scale.
    kit::motion::Pulse(body.Node(), 0.04f);

    marker._tap = bubble;
    // Has to be set before the clip is made, because the clip's callback copies it.
    marker._forceDisable = bubble.Node();
    marker._show = kit::motion::Clip(
        marker.Node(),
        engine::AnimationClip(0.4f).Scale(bubble, Curve::Overshoot()).At(0, [shown = marker._forceDisable] {
            shown->SetActive(true);
        }));
}

void BuildDirtyPointMarker(DirtyPointMarker& marker) {
    auto& bubble = Bubble(YieldingBody(marker, kAnyDistance, {240, 104}));
    marker._expand = bubble;
    marker._progress = Dial(bubble, "🪓", kConfirm);
    marker._timer = marker.Node().Add<ClockTimer>(Countdown(bubble));
}

void BuildOrderProgressMarker(OrderProgressMarker& marker) {
    auto& bubble = Bubble(YieldingBody(marker, kDetailDistance, {190, 88})).Row(6).Padding({6, 6, 18, 12});
    auto& rim = kit::Disc(bubble, kCard, 68);
    marker._button = bubble;
    // The update recolours this rim. The inner disc of 58 covers all but a ring 5 wide of its 68.
    marker._background = rim;
    marker._icon = kit::Icon(kit::Disc(rim, kCard, 58), {}, 44);
    marker._coloredText = kit::Label(bubble);
    // Sits on the node of the coloured text, so the amounts and their colour belong to one label.
    marker._currentProgress = marker._coloredText->Node().Add<TextArgs>();
    // The placeholders match the order of the arguments: held first, then wanted.
    marker._currentProgress->_text = "{0}/{1}";
    marker._avalable = kConfirm.Darker(0.12f);
    marker._deficit = kDanger;
}

void BuildPenaltyMarker(PenaltyMarker& marker) {
    auto& bubble = Bubble(YieldingBody(marker, kDetailDistance, {240, 104}));
    marker._button = bubble;
    marker._progress = Dial(bubble, "⏳", kDanger);
    marker._time = Countdown(bubble);
}

void BuildParkingMarker(ParkingMarker& marker) {
    FillParkingMarker(marker, Body(marker, kAnyDistance), "🚚");
}

void BuildContestParkingMarker(ParkingMarker& marker) {
    auto& body = YieldingBody(marker, kAnyDistance, {280, 96});
    // Added before the bubble, because the column keeps its children in order.
    BuildScheduleMarker(body.Node().AddChild("ScheduleMarker").Add<ScheduleMarker>());
    FillParkingMarker(marker, body, "🏆");
}

void BuildOwnTownhallMarker(TownhallMarker& marker) {
    // Up close the name would only cover the markers of the player's own town.
    NamePlate(marker, kit::Tone::Inform, {Marker::Visibility::Mode::Greater, kDetailDistance});
}

void BuildNeighbourTownhallMarker(TownhallMarker& marker) {
    // A neighbour's name shows from close by and goes beyond 700, where the picture alone remains.
    NamePlate(marker, kit::Tone::Night, {Marker::Visibility::Mode::Less, 700});
}
