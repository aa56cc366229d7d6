/*
 * Builds the widgets of the three tutorial overlays and fills in the fields that their window
 * classes work with. Each builder starts from a passive screen with its own sorting order, which
 * puts the speech above the hand and the hand above the mask. The entries at the end tie each
 * builder to its window type.
 */
#include "kit/kit.h"
#include "kit/motion.h"
#include "kit/skins.h"
#include "minigame/ui/tutorials/overlays/dialog.h"
#include "minigame/ui/tutorials/overlays/hand.h"
#include "minigame/ui/tutorials/overlays/mask.h"
#include "minigame/ui/windows/dressing.h"

namespace Emberfold {
namespace {

using namespace kit;
using UI::Windows::Tutorial::DialogWindow;
using Orientation = DialogWindow::Orientation;

void BuildSpeech(DialogWindow& window, ui::Parent screen, Orientation orientation) {
    const bool top = orientation == Orientation::Top;
    auto& holder = top ? Stack(screen).DockTop(kGap) : Stack(screen).DockBottom(kGap);
    auto& speech = holder.Node().Add<DialogSubWindow>();
    speech._orientation = orientation;
    speech._rectTransform = holder;
    speech._disabledOffset = top ? 600 : -600;
    window._subWindows.emplace_back(speech);

    auto& panel = Panel(holder).Row(28).MinSize(0, 280).CatchTouches(false);
    // Only the inner panel is switched off when parked. The holder stays active, since
    // DialogSubWindow sits on it and must go on updating to slide back in.
    speech._root = panel.Node();
    motion::Pulse(Icon(Disc(panel, palette::kRare, 190), "🐲", 140));
    auto& lines = Column(panel, kSmallGap).Grow();
    speech._text = Paragraph(lines).Left();
    window._skipObjects.emplace_back(
        Caption(lines, "emberfold_tutorial_skip").Right().SetColor(palette::kInform).Node());
}

void BuildDialogWindow(DialogWindow& window) {
    auto& screen = UI::dress::Passive(window, UI::order::kSpeech);
    auto& skip = HitArea(screen).Named("Continue");
    AddClick(skip);
    window._skipButtons = {skip};
    // Assigned before the speeches are built, because each of them appends its caption to this
    // list.
    window._skipObjects = {skip.Node()};
    BuildSpeech(window, screen, Orientation::Top);
    BuildSpeech(window, screen, Orientation::Bottom);
}

void BuildHandWindow(HandWindow& window) {
    // It has no size, so its position is the exact point touched; the finger's pivot and the
    // ripple's centre both lie there.
    auto& hand = Stack(UI::dress::Passive(window, UI::order::kHand)).Size(0).Pin(anchor::kCenter);
    window._hand = hand;
    auto& ripple = Selection(hand, palette::kOnDark).Size(130).Pin(anchor::kCenter);
    ripple._skin.radius = skins::kRound;
    auto& finger = Icon(hand, "👆", 170).Pin(anchor::kCenter).Pivot({0.42f, 0.97f});
    // This tilt belongs to the finger, because HandWindow::Place overwrites the rotation of the
    // hand around it.
    finger.Node().SetLocalRotation(Euler(0, 0, 24));

    constexpr float kSeconds = 0.35f;
    window._animation = window.Node().Add<engine::AnimationPlayer>();
    window._tap = engine::AnimationClip(kSeconds)
                      .Scale(finger, Curve::EaseIn(1.15f, 0.9f))
                      .Scale(ripple, {{0, 0}, {0.6f, 0}, {1, 0.7f}});
    // Starts from the scales at which the tap ends, 0.9 for the finger and 0.7 for the ripple, so
    // nothing jumps between the clips.
    window._rize = engine::AnimationClip(kSeconds)
                       .Scale(finger, Curve::EaseOut(0.9f, 1.15f))
                       .Scale(ripple, {{0, 0.7f}, {0.6f, 1.2f}, {1, 0}});
}

void BuildMaskWindow(MaskWindow& window) {
    auto& screen = UI::dress::Passive(window, UI::order::kMask);
    window._visibleMaskColor = palette::kDim.WithAlpha(0.48f);
    window._invisibleMaskColor = engine::kClear;
    for (Ref<ui::Box>* side : {&window._leftMask, &window._rightMask, &window._upMask, &window._downMask}) {
        auto& strip = HitArea(screen).MinSize(0, 0);
        *side = strip;
        window._images.emplace_back(strip);
        window._closeButtons.emplace_back(strip);
    }
    window._rim = Stack(screen);
    Selection(window._rim, palette::kPremium).Fill(-9).SetSkin({.radius = 28, .ring = 12});

    // Added after the strips and the rim, so it lies over them, and left out of _images, so Init
    // never colours it.
    auto& blocker = HitArea(screen);
    window._invisBlocker = blocker.Node();
    window._closeButtons.emplace_back(blocker);
    // A cell and what stands on it.
    window._transformMaskable = Stack(screen).Size(170, 200).Pin(anchor::kCenter).Pivot({0.5f, 0.35f});
}

const UI::Window::Entry<DialogWindow> kDialog(BuildDialogWindow);
const UI::Window::Entry<HandWindow> kHand(BuildHandWindow);
const UI::Window::Entry<MaskWindow> kMask(BuildMaskWindow);

} // namespace
} // namespace Emberfold
