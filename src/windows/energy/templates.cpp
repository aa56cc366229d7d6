/*
 * Builds the energy gauge and the refill dialog out of kit widgets and energy components. Gauge
 * combines a flask, a bar and the time to the next point in one row, and returns their components
 * as a list, because each follows the building by itself and needs its own Init. The dialog's
 * builder is handed to a WindowTemplate constant instead of being called here.
 */
#include "windows/energy/templates.h"

#include "foundation/widgets/localized_text_args.h"
#include "kit/motion.h"
#include "windows/displays/templates.h"
#include "windows/energy/abstract_energy.h"
#include "windows/energy/energy_goo.h"
#include "windows/energy/energy_sliders.h"
#include "windows/energy/restore_energy_window.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/timers/localized_timer.h"

namespace {

using kit::Tone;
namespace anchor = kit::anchor;
namespace palette = kit::palette;

EnergyGoo& Goo(ui::Box& flask, Color color) {
    auto& surface = flask.Child<GooSurface>().Fill();
    auto& goo = surface.Node().Add<EnergyGoo>();
    // Makes a new building's level appear at once, and lets ForceReset jump instead of leaving the
    // liquid in motion.
    goo._clearAfterInited = true;
    goo._gooMaterial = surface;
    goo._minMin = kit::Stack(surface).Pin(anchor::kBottom).Node();
    goo._maxPoint = kit::Stack(surface).Pin(anchor::kTop).Node();
    // One marker serves both sides: EnergyGoo moves it between the bottom and top points, and the
    // surface paints up to its height.
    goo._movable = surface._level = kit::Stack(surface).Pin(anchor::kBottom).Node();
    goo._rectMotion._smooth = 0.25f;
    goo._paramCalmMotion._smooth = 0.6f;
    surface._color = color;
    return goo;
}

/// Its liquid turns red for a moment when energy is spent.
std::vector<Ref<AbstractEnergy>> Flask(ui::Box& row) {
    auto& flask = kit::Disc(row, palette::kGroove, 96);
    auto& liquid = Goo(flask, palette::kInform);
    // A second liquid on the same flask, fed the same amounts. EnergyGooAlpha keeps it invisible
    // except for the 0.9 seconds after a loss, when it fades out over the blue one.
    auto& spent = Goo(flask, palette::kDanger);
    kit::Icon(flask, "⚡", 60);

    auto& flash = flask.Node().Add<EnergyGooAlpha>();
    flash._canvasGroup = spent._gooMaterial;
    flash._graphics = {spent._gooMaterial};
    flash._goo = spent;
    flash._visibleDuration = 0.9f;
    return {liquid, spent, flash};
}

void BuildRestoreEnergyWindow(RestoreEnergyWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_refill_title", Tone::Premium);
    dialog.frame.Width(900);
    // A press on the backdrop closes the window just as the close button does.
    window._hide = {dialog.close, dialog.backdrop};
    kit::Icon(dialog.body, "⚡", 200);
    kit::Paragraph(dialog.body, "ui_refill_text");
    window._availableAds = kit::Title(kit::Setting(dialog.body, "🔋", "ui_refill_left"));

    auto& text = kit::Label(dialog.body).SetColor(palette::kMuted);
    auto& timer = dialog.body.Node().Add<LocalizedTimer>();
    timer._root = text.Node();
    timer._args = LocalizedTextArgs::On(text, "ui_refill_next");
    timer._hours = timer._minutes = timer._seconds = true;
    window._timer = timer;

    window._showAd = displays::AdButton(dialog.body, "ui_refill");
}

const WindowTemplate<RestoreEnergyWindow> kRestoreEnergy(BuildRestoreEnergyWindow);

} // namespace

EnergyAmountSlider& energy::Bar(ui::Parent row, float height) {
    auto& fill = kit::Bar(row, Tone::Premium, height);
    auto& view = row->Node().Add<EnergyAmountSlider>();
    // This reference points into the vector, so finish with it before adding another slider, which
    // may move the elements.
    auto& slider = view._sliders.emplace_back();
    slider._slider = fill;
    // The fill is its own root, so at zero energy it is switched off and leaves only the bar's
    // track.
    slider._nonZeroRoot = fill.Node();
    view._amount = kit::Label(row);
    view._changed = kit::motion::Bump(*view._amount);
    return view;
}

std::vector<Ref<AbstractEnergy>> energy::Gauge(ui::Parent parent) {
    auto& row = kit::Row(parent, 20).Height(kit::kTouchSize);
    auto views = Flask(row);
    auto& bar = Bar(row, 36);

    auto& view = row.Node().Add<Energy>();
    auto& next = kit::Column(row, 4).Width(104);
    // Shares the bar's label, so the gauge has a single "48/60"; both components write the same
    // text to it.
    view._amount = bar._amount;
    view._progressTime = kit::Caption(next);
    view._progress = kit::Bar(next, Tone::Inform, 10);
    kit::Track(*view._progress).MinSize(0, 0);
    view._popUp._show = kit::HitArea(row).Named("Energy");

    // The note fills the row and stays hidden until the row is pressed. Its own hit area, added
    // below, closes it again.
    auto& note = kit::Pill(row).SetColor(palette::kInk).Fill().Column(0).Padding(24, 4).Hidden();
    view._popUp._root = note.Node();
    view._popUp._args = LocalizedTextArgs::On(kit::OnDark(kit::Label(note)), "ui_energy_rate");
    view._progressTime2 = LocalizedTextArgs::On(kit::OnDark(kit::Caption(note)), "ui_energy_next");
    view._popUp._hide = kit::HitArea(note).Named("EnergyNote");
    // A full building has no next point, so the small column and the note's second line disappear,
    // while the line with the rate stays.
    view._progressRoots = {next.Node(), view._progressTime2->Node()};

    // With the flask's three components this makes five, and one left without Init would stay
    // inert.
    views.insert(views.end(), {bar, view});
    return views;
}
