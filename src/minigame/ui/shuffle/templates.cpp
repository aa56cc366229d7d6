/*
 * Builds the shuffle window, its timer and the template for its cards. The number of results in
 * the catalog sets the table's height and the number of slots, so the results have to be stored in
 * the window before BuildTable runs. The slots, the fly centre, the show point and the cards are
 * all placed in the table, because cards move by local positions.
 */
#include "minigame/model/store/store_catalog.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {
namespace {

using namespace kit;

constexpr int kColumns = 3;
// A slot is a card plus one gap each way, which leaves that gap between neighbours.
const Vec2 kCardSize{270, 350}, kSlotSize = kCardSize + kGap;

void BuildShuffleCard(ShuffleCard& card) {
    card._toAllign = ui::BoxOf(card).Size(kCardSize.x, kCardSize.y).Pin(anchor::kCenter).Node();
    // The faces turn on a node of their own inside the card, so the flip and the card's motion
    // don't overwrite each other's rotation.
    auto& faces = Stack(card);
    card._toRotate = faces.Node();

    auto& front = kit::Card(faces).Justify(Align::Center).Column(kGap);
    front._skin.shadow = 20;
    card._image = parts::Showpiece(front, {}, 150);
    card._text = Label(front);
    card._frontRoot = front.Node();

    // The back starts hidden to match the card's initial _front.
    auto& back = kit::Card(faces).SetColor(palette::kRare).Centered().Hidden();
    back.SetSkin({.radius = skins::kCard.radius, .sheen = 0.3f, .lip = 6, .shadow = 20});
    Selection(back, palette::kPremium).Fill(16)._skin.radius = 24;
    Icon(back, "🐲", 140);
    card._backRoot = back.Node();
    auto& flip = card._backRoot->Add<SoundPlayer>();
    flip._soundType = SoundType::CardFlip;
    // Turn activates the back whenever a card goes face down, and that alone plays the sound.
    flip._playOnEnable = true;

    // It belongs to the card and not to the faces, so it keeps its full width while they turn edge
    // on.
    card._button = HitArea(card);
    card._button->Node().Add<SoundPlayer>()._soundType = SoundType::CardFlip;
    // Speed divided by turning rate gives the radius of the tightest curve: 1300 / 7 is about 186
    // units.
    card._flySpeed = 1300;
    card._flyRotationSpeed = 7;
}

void BuildTable(ShuffleWindow& window, ui::Parent body) {
    // The division rounds up: six results give 8 / 3 = 2 rows, seven give 9 / 3 = 3.
    const int count = static_cast<int>(window._shuffleResults.size()), rows = (count + kColumns - 1) / kColumns;
    auto& table = Well(body).Height(kSlotSize.y * static_cast<float>(rows) + kGap);
    window._cardsRect = table;

    // Offsets are counted from the middle of the grid. With six results the middle is (1, 0.5), so
    // card 0 lies at (-1, -0.5) slots; flipping the sign of y makes that (-1, 0.5).
    const Vec2 middle = Vec2(kColumns - 1, rows - 1) / 2.f;
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = (Vec2(i % kColumns, i / kColumns) - middle) * kSlotSize;
        window._cardPaces.emplace_back(parts::Spot(table, anchor::kCenter, {offset.x, -offset.y}).Node());
    }
    window._flyCenter = parts::Spot(table, anchor::kCenter).Node();
    window._flyCenter->Add<SoundPlayer>()._soundType = SoundType::Shuffle;
    // Allign copies the scale too, so a picked card grows to 1.7 times its size on its way here
    // and shrinks again on its way back.
    window._showPoint = parts::Spot(table, anchor::kCenter).Node().SetLocalScale(1.7f);
    window._card = {table, BuildShuffleCard};
}

ShuffleTimer& BuildTimer(ui::Parent body) {
    auto& column = Column(body, 8);
    auto& timer = column.Node().Add<ShuffleTimer>();
    timer._progress = Bar(column, Tone::Rare, 56);
    timer._count = OverScene(Label(Track(*timer._progress)));
    timer._time = Caption(column).Height(40);
    return timer;
}

void BuildShuffleWindow(ShuffleWindow& window) {
    const auto dialog = UI::dress::Dialog(window, "emberfold_shuffle_title", Tone::Rare);
    // A tap beside the window would throw a paid spin away.
    window._exits = {dialog.close};
    window._shuffleResults = StoreCatalog::Instance().ShuffleResults;
    // It also times the turning over of the cards that were not picked.
    window._allignDuration = 0.45f;

    window._description = Paragraph(dialog.body).Height(100);
    BuildTable(window, dialog.body);
    window._timer = BuildTimer(dialog.body);

    auto& buttons = Row(dialog.body).Height(132);
    window._freeSpin = Button(buttons, Tone::Confirm, "emberfold_spin_free").Grow();
    window._adSpin = Button(buttons, Tone::Premium, icons::kPlay, "emberfold_shuffle").Grow().Named("AdSpin");
    // Placed inside the ad button, the spinner disappears along with it.
    window._adLoadingRoot = Spinner(window._adSpin, palette::kOnDark, 48).Node();
    window._freeSpinRoot = window._freeSpin->Node();
    window._adSpinRoot = window._adSpin->Node();
    window._startSpinRect = window._freeSpin;
}

const UI::Window::Entry<ShuffleWindow> kShuffle(BuildShuffleWindow);

} // namespace
} // namespace Emberfold
