/*
 * Builds the windows for returning, skipping time and boosting income, and registers a builder for
 * each. The builders only lay out widgets and store them in the window's fields; the windows' own
 * methods later write the amounts and times and attach the listeners.
 */
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/time/income_multiplicator_window.h"
#include "minigame/ui/time/return_window.h"
#include "minigame/ui/time/timeskip_window.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {
namespace {

using namespace kit;

void BuildReturnWindow(ReturnWindow& window) {
    const auto dialog = UI::dress::Dialog(window, "emberfold_welcome_back", Tone::Confirm);
    // Hidden so that the dialog's own button cannot shut the window before the gold is paid.
    dialog.close.Hidden();
    window._caslte = Tag(dialog.header, Tone::Night);

    auto& card = kit::Card(dialog.body).Padding(40).Column(kGap);
    window._awayTime = Label(card).SetColor(palette::kMuted);
    parts::Showpiece(card, "💰");
    window._earnedCurrency = Title(card);

    auto& buttons = Row(dialog.body);
    window._claim = Button(buttons, Tone::Confirm, "emberfold_collect").Grow();
    window._showAd = Button(buttons, Tone::Premium, icons::kPlay, "emberfold_double").Grow();
    // ReturnWindow::OnUpdate shows the spinner while no ad is ready.
    window._loadingAdRoot = Spinner(window._showAd, palette::kOnDark, 48).Hidden().Node();
}

void BuildTimeskipWindow(TimeskipWindow& window) {
    const auto dialog = UI::dress::Dialog(window, "emberfold_time_flies", Tone::Rare);
    dialog.close.Hidden();

    auto& card = kit::Card(dialog.body).Padding(40).Column(kGap);
    SceneObject& hourglass = parts::Showpiece(card, "⏳");
    // Two full turns take the same _duration as the count-up in TimeskipWindow::Process, so the
    // hourglass comes to rest as the final sum appears.
    hourglass.Add<engine::AnimationPlayer>(engine::AnimationClip(window._duration).Turn(hourglass, {}, {0, 0, -720}));
    auto& running = hourglass.Add<SoundPlayer>();
    running._soundType = SoundType::Timeskip;
    running._playOnEnable = true;
    window._time = Title(card).SetColor(palette::kRare);
    auto& gain = CenteredRow(card, kGap);
    Icon(gain, IconOf(CurrencyType::Gold));
    window._earnedMoney = Hero(gain);
    // Process keeps this button off until the count-up ends, and attaches its listener only then.
    window._claim = Button(dialog.body, Tone::Confirm, "emberfold_collect");
}

void BuildIncomeMultiplicatorWindow(IncomeMultiplicatorWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_boost_title", Tone::Premium);
    auto& card = kit::Card(dialog.body).Padding(40).Column(kGap);
    auto& picture = CenteredRow(card, kGap);
    parts::Showpiece(picture, IconOf(CurrencyType::Gold), 200);
    Hero(picture, "x2").SetColor(palette::kPremium);
    Paragraph(card, "emberfold_boost_text");

    window._fill = Bar(card, Tone::Premium, 64);
    window._time = OverScene(Label(Track(*window._fill)));
    auto& marks = Row(card).Justify(Align::Stretch);
    // The marks divide the bar into quarters of the twelve-hour limit, so they must change along
    // with kMaxTime. Six hours left fills half the bar and ends at the middle mark.
    for (const char* hours : {"0h", "3h", "6h", "9h", "12h"}) Caption(marks, hours);

    // Neither this notice nor the spinner below is hidden here, since OnUpdate sets both each
    // frame.
    window._maxTimeDimmer = parts::Notice(dialog.body, "⏰", "emberfold_boost_full").Node();
    // Built without a caption, because Init writes either the hours to add or the invitation to
    // watch into _buttonLabel.
    window._showAd = Button(dialog.body, Tone::Premium, icons::kPlay, {}).Named("ShowAd");
    window._buttonLabel = OnDark(Heading(window._showAd));
    window._noAdDimmer = Spinner(window._showAd, palette::kOnDark, 48).Node();
}

// These objects exist for what their constructors do: they pair each window type with its builder.
const UI::Window::Entry<ReturnWindow> kReturn(BuildReturnWindow);
const UI::Window::Entry<TimeskipWindow> kTimeskip(BuildTimeskipWindow);
const UI::Window::Entry<IncomeMultiplicatorWindow> kBooster(BuildIncomeMultiplicatorWindow);

} // namespace
} // namespace Emberfold
