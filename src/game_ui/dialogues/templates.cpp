/*
 * Builds the dialogue window and the pieces it spawns. BuildDialogWindow only stores the other
 * builders as templates, so backgrounds, speakers and forks are made when DialogWindow
 * instantiates them, and a speaker in turn makes its bubbles from BuildBubble. The pieces that
 * come and go all pass through Animate, which fills in the fields that AnimatedDestructable uses
 * to play its show and hide clips.
 */
#include "game_ui/dialogues/background_display.h"
#include "game_ui/dialogues/dialog_window.h"
#include "game_ui/dialogues/fork_display.h"
#include "game_ui/dialogues/speech_display.h"
#include "kit/motion.h"
#include "windows/framework/dressing.h"

namespace {

using namespace Core::UI::Windows::Dialogs;
using engine::AnimationClip;
using kit::Tone;

/// Fades the piece in from `away` and out again, ignoring touches once it is going.
void Animate(AnimatedDestructable& piece, Vec2 away, float startAlpha = 0) {
    constexpr float kSeconds = 0.25f;
    ui::Box& box = ui::BoxOf(piece);
    // The offset shrinks with the square of the time left, so the piece moves fast at first and
    // settles gently. From {0, -40}, half-way through it is at {0, -10}.
    const auto come = [&box, away, startAlpha](float progress) {
        box.SetGroupAlpha(Lerp(startAlpha, 1.0f, progress));
        box.SetAnchoredPosition(away * (1 - progress) * (1 - progress));
    };
    const auto go = [&box](float progress) {
        box.SetGroupAlpha(1 - progress);
        box.SetGroupBlocksTouches(false);
    };
    piece._show = "show";
    piece._hide = "hide";
    // Equal to the length of the hide clip, so Hide destroys the node as the fade ends.
    piece._hideDuration = kSeconds;
    // The state names must match the triggers in _show and _hide, or the clips would not play.
    piece._animator = piece.Node()
                          .Add<engine::Animator>()
                          .State(piece._show, AnimationClip(kSeconds, come))
                          .State(piece._hide, AnimationClip(kSeconds, go));
}

// With a start alpha of 1 and no offset, the show clip changes nothing: Lerp(1, 1, p) stays 1.
void BuildBackground(BackgroundDisplay& display) {
    ui::BoxOf(display).Fill();
    display._background = kit::Picture(display).Fill().SetSkin({});
    // A new place comes up behind the old one, which does the fading.
    Animate(display, {}, 1);
}

void BuildBubble(SpeechBubble& bubble) {
    ui::BoxOf(bubble).Fill();
    auto& panel = kit::Panel(bubble).Padding({48, 76, 48, 64}).Justify(kit::Align::Center);
    bubble._text = kit::Paragraph(panel);
    bubble._name = kit::Ribbon(panel, Tone::Inform);
    auto& more = kit::Icon(panel, kit::icons::kDown, kit::kSmallIcon).Pin(kit::anchor::kBottomRight, {-36, 30});
    kit::motion::Pulse(more.SetColor(kit::palette::kMuted), 0.2f);
    Animate(bubble, {0, -40});
}

void BuildSpeaker(SpeechDisplay& display) {
    ui::BoxOf(display).Fill();
    auto& stage = kit::Column(display, 0).DockBottom(kit::kMargin).Padding({0, 0, 0, 140});
    auto& portrait = kit::Stack(stage).Size(520, 500).AlignSelf(kit::Align::Center);
    kit::Glow(portrait, kit::palette::kPaper, 560);
    display._person = kit::Icon(portrait, {}, 440);
    display._bubblesRoot = kit::Stack(stage).Height(400).Node();
    display._template = BuildBubble;
    display._next = kit::HitArea(display).Named("Next");
    Animate(display, {-200, 0});
}

void BuildAnswer(ForkButton& answer) {
    answer._button = kit::Button(answer, Tone::Paper).Named("Answer").MinSize(0, 170);
    answer._text = kit::Paragraph(answer._button).Grow();
}

void BuildFork(ForkDisplay& display) {
    ui::BoxOf(display).Column(kit::kGap).DockBottom(2 * kit::kMargin).Padding({0, 0, 0, 200});
    kit::OverScene(kit::Title(display, "ui_dialog_answer"));
    // Answers are cloned under the display's own node. ForkDisplay::Show sets how many there are,
    // one per branch.
    display._buttons._toClone = {display.Node(), BuildAnswer};
    Animate(display, {0, -120});
}

void BuildDialogWindow(DialogWindow& window) {
    auto& screen = dress::Overlay(window, order::kStory);
    kit::Backdrop(screen);
    window._spawnRoot = kit::Stack(screen).Fill().Node();
    window._backgroundTemplate = BuildBackground;
    window._speechTemplate = BuildSpeaker;
    window._forkTemplate = BuildFork;
}

// Ties the builder to the DialogWindow type; no code above calls it directly.
const WindowTemplate<DialogWindow> kDialog(BuildDialogWindow);

} // namespace
