/*
 * Gives windows their frame, sorting order, screen flags and entrance. Most of the public layouts
 * pair one of the private frame builders with an entrance, which adds an animator to the window's
 * own object. The frame has to be in place first, because the entrances take their boxes and
 * resting positions from it. Every layout goes through Passive, which sets the order and stretches
 * the window's box.
 */
#include "windows/framework/dressing.h"

#include "kit/motion.h"
#include "windows/framework/animators/window_animation.h"
#include "windows/framework/animators/window_animator_alpha.h"
#include "windows/framework/animators/window_animator_motion.h"
#include "windows/framework/animators/window_animator_scaler.h"

namespace dress {
namespace {

// Shared by the pop, the fade and the slide; Rise has times of its own.
constexpr float kShowSeconds = 0.22f, kHideSeconds = 0.14f;

// Passive by itself leaves the overlap flag alone, which suits layers such as the flying icons.
ui::Box& Covering(Window& window, int sortingOrder) {
    window._screenOverlap = true;
    return Passive(window, sortingOrder);
}

kit::DialogParts Blocking(Window& window, std::string titleKey, kit::Tone tone) {
    // Only the two dialogs set this flag; sheets, notices and overlays do without it.
    window._isScreenBlock = true;
    return kit::Dialog(Covering(window, order::kDialog), std::move(titleKey), tone);
}

kit::DialogParts NoticeParts(Window& window, Sprite icon, std::string titleKey, kit::Tone tone) {
    const auto dialog = kit::Dialog(Covering(window, order::kOverPoster), std::move(titleKey), tone);
    dialog.frame.Width(900);
    // With the close button hidden, each notice has to bring its own way out.
    dialog.close.Hidden();
    dialog.header.Justify(kit::Align::Center).Padding({.right = 8});
    dialog.body.Column(36);
    // Added first, so that whatever the caller puts into the body comes after the icon.
    kit::Icon(dialog.body, std::move(icon), 200);
    return dialog;
}

} // namespace

kit::DialogParts Dialog(Window& window, std::string titleKey, kit::Tone tone) {
    const auto dialog = Blocking(window, std::move(titleKey), tone);
    PopIn(window, dialog.frame);
    return dialog;
}

kit::DialogParts RisingDialog(Window& window, std::string titleKey, kit::Tone tone) {
    const auto dialog = Blocking(window, std::move(titleKey), tone);
    Rise(window, dialog.frame);
    return dialog;
}

kit::DialogParts Sheet(Window& window, std::string titleKey, kit::Tone tone) {
    const auto sheet = kit::Sheet(Covering(window, order::kDialog), std::move(titleKey), tone);
    // The area around the frame, whose place does not depend on what the frame comes to hold.
    SlideIn(window, ui::BoxOf(*sheet.frame.Node().Parent()), {0, -420});
    return sheet;
}

kit::DialogParts Notice(Window& window, Sprite icon, std::string titleKey, kit::Tone tone) {
    const auto dialog = NoticeParts(window, std::move(icon), std::move(titleKey), tone);
    PopIn(window, dialog.frame);
    return dialog;
}

kit::DialogParts RisingNotice(Window& window, Sprite icon, std::string titleKey, kit::Tone tone) {
    const auto dialog = NoticeParts(window, std::move(icon), std::move(titleKey), tone);
    Rise(window, dialog.frame);
    return dialog;
}

ui::Box& Overlay(Window& window, int sortingOrder) {
    FadeIn(window);
    return Covering(window, sortingOrder);
}

// A builder may still change the order afterwards, and the later value counts.
ui::Box& Passive(Window& window, int sortingOrder) {
    window._sortingOrder = sortingOrder;
    return ui::BoxOf(window).Fill();
}

void PopIn(Window& window, ui::Box& frame) {
    auto& animator = window.Node().Add<Common::Windows::WindowAnimatorScaler>();
    animator._root = frame.Node();
    // The frame alone is scaled, but the group is the whole window, so the backdrop fades along
    // with it.
    animator._canvasGroup = ui::BoxOf(window);
    animator._showTime = kShowSeconds;
    animator._hideTime = kHideSeconds;
    // The animator uses this curve for alpha too, so the window starts at 30% of both size and
    // opacity. The hide curve brings both down to 0.
    animator._showScale = Curve::Overshoot(0.3f, 1);
    animator._hideScale = Curve::EaseIn(1, 0);
}

void Rise(Window& window, ui::Box& frame) {
    constexpr float kRiseSeconds = 0.36f, kSinkSeconds = 0.18f;
    constexpr Vec3 kBelow{0, -160, 0};
    // Read once, so the frame must already have its place: both clips are built around this offset
    // and would bring a frame that is moved later back to it. It rises from 160 units below, but
    // sinks by only 80 when it leaves.
    const Vec3 place = frame.Node().Offset();
    ui::Box& screen = ui::BoxOf(window);
    // The clips' lengths also become the window's show and hide times, so 0.36 and 0.18 need no
    // second mention.
    WindowAnimation::Add(window.Node(),
                         engine::AnimationClip(kRiseSeconds, kit::motion::Fading(screen, 0, 1))
                             .Move(frame, place + kBelow, place, Curve::Overshoot())
                             .Scale(frame, Curve::EaseOut(0.7f, 1)),
                         engine::AnimationClip(kSinkSeconds, kit::motion::Fading(screen, 1, 0))
                             .Move(frame, place, place + kBelow / 2.f, Curve::EaseIn())
                             .Scale(frame, Curve::EaseIn(1, 0.85f)));
}

// The animator's group is left empty, which makes it take the window's own box, so everything in
// the window fades together.
void FadeIn(Window& window) {
    auto& animator = window.Node().Add<Common::Windows::WindowAnimatorAlpha>();
    animator._showTime = kShowSeconds;
    animator._hideTime = kHideSeconds;
}

void SlideIn(Window& window, ui::Box& frame, Vec2 from) {
    // A twin with the frame's anchors and pivot stands where the frame's pivot does.
    const auto twin = [&](Vec2 offset) -> ui::Box& {
        const ui::Style& style = frame.GetStyle();
        // The twin is a sibling of the frame, so their local positions can be compared, and with
        // the same anchors it keeps its place relative to the frame's when the parent changes
        // size.
        auto& anchor = kit::Stack(*frame.Node().Parent()).Anchors(style.anchorMin, style.anchorMax, style.margin);
        anchor.Pivot(style.pivot).SetAnchoredPosition(frame.AnchoredPosition() + offset);
        return anchor;
    };
    // Checked before anything is added, so a refused frame leaves the window without twins or an
    // animator.
    if (!frame.GetStyle().floating) throw InvalidOperationError("Only a pinned, docked or filling box can slide in");

    auto& animator = window.Node().Add<WindowAnimatorMotion>();
    // The whole window fades while only the frame moves, so a backdrop stays where it is.
    animator._canvasGroup = ui::BoxOf(window);
    animator._root = frame;
    // Both twins copy the frame's resting position, so they have to be made before the first Show
    // moves it. For an offset of {0, -420} the start lies 420 units from the goal along y, and the
    // goal is the resting place itself.
    animator._start = twin(from);
    animator._goal = twin({});
    animator._showDuration = kShowSeconds;
    animator._hideDuration = kHideSeconds;
    animator._show = Curve::EaseOut();
    animator._hide = Curve::EaseIn();
}

} // namespace dress
