/*
 * Builds the store, its purchase windows and the no-crystals window out of kit widgets, and
 * registers a builder for each. A builder creates the layout and stores the widgets in the
 * window's or card's fields; most texts, prices and listeners come later, from the components' own
 * Init, Refresh or OnStart. Goods and rewards are read from the store catalogue, and product names
 * from the product catalogue. The smaller helpers keep cards, price buttons and stock lines alike
 * wherever they appear.
 */
#include "minigame/model/store/store_catalog.h"
#include "minigame/ui/store/buy_windows.h"
#include "minigame/ui/store/free_lootbox.h"
#include "minigame/ui/store/free_timeskip.h"
#include "minigame/ui/store/no_crystals_window.h"
#include "minigame/ui/store/offer_window.h"
#include "minigame/ui/store/store_units.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {
namespace {

using namespace kit;
using BlockType = StoreWindow::BlockType;

constexpr IAPID kOffer = IAPID::FirstOffer;
// The order sets the size of each pack's heap: the first gets size 0 and the sixth size 5, the
// last that Heap has a place for.
constexpr IAPID kCrystalPacks[] = {IAPID::CristalsSet1, IAPID::CristalsSet2, IAPID::CristalsSet3,
                                   IAPID::CristalsSet4, IAPID::CristalsSet5, IAPID::CristalsSet6};
/// The store may be opened from a card's windows, and must then lie over them.
constexpr int kStoreOrder = UI::order::kDetail + 15, kOverStore = kStoreOrder + 5;

// Gives an empty name for a product that the catalogue lacks, so callers need no null check.
std::string ProductName(IAPID id) {
    const auto product = IAPProductCatalog::Instance().Get(id);
    return product ? product->_name : "";
}

const std::vector<ShuffleResultPtr>& RewardsOf(IAPID id) {
    return StoreCatalog::Instance().RewardsOf(id);
}

/// A pile that grows with the size of a pack, which runs from 0.
void Heap(ui::Parent card, const Sprite& sprite, int size) {
    // One place for each icon, so size must stay within 0 to 5; a seventh pack needs a seventh
    // place.
    const Vec2 places[] = {{0, -14}, {-52, -22}, {52, -22}, {-30, 24}, {30, 24}, {0, 44}};
    auto& heap = Stack(card).Height(kLargeIcon);
    // Counting down creates the icon at place 0 last. Size 2 makes three icons: places 2 and 1 at
    // 88, then place 0 at 120.
    for (int i = size; i >= 0; --i) Icon(heap, sprite, i == 0 ? 120 : 88).Pin(anchor::kCenter, places[i]);
}

ui::Text& GoodsName(ui::Parent card) {
    return Caption(card).SetColor(palette::kInk).Height(72).ShrinkFloor(1);
}

ui::Button& BuyButton(ui::Parent card, Tone tone) {
    return Button(card, tone).Padding({12, 8, 12, 20}).Named("Buy");
}

// Starts hidden, and NoRoomNotice::Check decides when it appears. The component sits on the well's
// own node, since that is the node it switches on and off.
NoRoomNotice& BuildNoRoomNotice(ui::Parent parent) {
    auto& well = parts::Notice(parent, "⚠️", "emberfold_no_room").Hidden();
    auto& notice = well.Node().Add<NoRoomNotice>();
    // Refresh rewrites this text, so the message has to be the first text found under the well.
    notice._text = well.Node().GetAllInChildren<ui::Text>().at(0);
    return notice;
}

// Shared by the store's banner and the offer window, so both list the same rewards.
void OfferContents(ui::Parent parent) {
    auto& row = Row(parent);
    for (const auto& reward : RewardsOf(kOffer)) {
        auto& card = kit::Card(row).Grow();
        Icon(card, reward->GetSprite(), 120);
        Label(card).SetText(reward->GetDescription());
    }
}

void BuildOffer(StoreWindow& window, ui::Parent block) {
    auto& banner = kit::Card(block).SetColor(palette::kRare).SetSkin({.radius = 40, .sheen = 0.3f, .lip = 8});
    banner.Column(kGap).Padding(28);
    OnDark(Title(banner)).SetText(ProductName(kOffer));
    OfferContents(banner);
    window._offerId = kOffer;
    window._offer = Button(banner, Tone::Premium, "emberfold_offer").Named("Offer");
    // The button's own label doubles as the price: it shows the offer's caption until
    // StoreWindow::OnStart finds the product and writes the price over it.
    window._offerPrice = TextOf(*window._offer);
}

// Builds two rows, one for a full stock and one with the countdown, and hands both nodes to the
// stock. The store's card aligns them to the start, the free chest window to the centre.
void BuildStockLine(FreeLootboxStock& stock, ui::Parent parent, Align align) {
    auto& full = Row(parent).Justify(align);
    Tag(full, Tone::Confirm, "emberfold_stock_full");
    stock._fullStack = full.Node();

    auto& timer = Row(parent, kSmallGap).Justify(align);
    Caption(timer, "emberfold_next_in");
    stock._timerText = Caption(timer).SetColor(palette::kInk);
    stock._timer = timer.Node();
}

ui::Box& BuildFreeLootbox(ui::Parent block) {
    auto& card = CardButton(block).Row(kGap).Named("FreeLootbox");
    auto& unit = card.Node().Add<StoreFreeLootboxUI>();
    unit._claim = card;
    unit._image = parts::Showpiece(card, {}, 180);

    auto& lines = Column(card, kSmallGap).Grow();
    unit._name = Heading(lines).Left();
    BuildStockLine(unit._stock, lines, Align::Start);

    // The whole card is the button; these only say what a tap leads to.
    auto& faces = Stack(card).Width(260);
    // Without this the face under the finger would take the tap, and the card, which is the claim
    // button, would not get it.
    faces.SetGroupBlocksTouches(false);
    // The faces share one stack, so they occupy the same spot, and each is handed over as a root
    // of its own.
    unit._stock._freeRoot = Button(faces, Tone::Confirm, "emberfold_free").Node();
    unit._stock._adRoot = Button(faces, Tone::Premium, icons::kPlay, "emberfold_free").Node();
    unit._stock._notReadyRoot = Button(faces, Tone::Muted, "emberfold_soon").Node();
    return card;
}

// Leaves the picture, name and price empty. The unit's OnCreate fills them from the type and price
// stored here, so both must be set in this builder.
void BuildChest(ui::Parent shelf, const StoreCatalog::Chest& chest) {
    auto& card = kit::Card(shelf).Named(engine::EnumName(chest.lootbox));
    auto& unit = card.Node().Add<StoreLootboxUIUnit>();
    unit._lootboxType = chest.lootbox;
    unit._priceCount = chest.price;
    unit._image = Icon(card, {}, 190);
    unit._name = GoodsName(card);
    unit._purchase = BuyButton(card, Tone::Confirm);
    unit._price = parts::Price(unit._purchase, CurrencyType::Crystals);
}

ui::Box& BuildFreeTimeskip(ui::Parent block) {
    // The component sits on the block and not on the card, because Refresh hides the card through
    // _root. On the card's node it would be disabled along with it, drop its listener in OnDisable
    // and never hear that a new gift had arrived.
    auto& unit = block->Node().Add<StoreFreeTimeskipUI>();
    unit._timeskip = StoreCatalog::Instance().FreeTimeskip;

    auto& card = CardButton(block).Row(kGap).Named("FreeTimeskip");
    unit._root = card.Node();
    unit._get = card;
    unit._image = parts::Showpiece(card, {}, 150);
    auto& lines = Column(card, kSmallGap).Grow();
    unit._name = Heading(lines).Left();
    unit._description = Label(lines).Left().SetColor(palette::kMuted);

    auto& face = Button(card, Tone::Confirm, "emberfold_free").Width(260);
    // The listener is on the card, so the face has to let taps through.
    face.SetGroupBlocksTouches(false);
    unit._count = OnDark(Caption(Badge(face)));
    // Placed in the block beside the card, so it does not vanish when the card is hidden.
    unit._noRoom = BuildNoRoomNotice(block);
    return card;
}

void BuildItems(ui::Parent block, const std::vector<StoreUnitPtr>& items) {
    auto& shelf = Grid(block, 3);
    // Pictures grow along the shelf to suggest larger goods: the first is 100, and each next one
    // adds 30 until kLargeIcon caps it, so the third is 160 if the cap allows.
    float side = 100;
    for (const StoreUnitPtr& item : items) {
        auto& card = kit::Card(shelf).Named(item->Name());
        auto& unit = card.Node().Add<StoreUIUnit>();
        // The unit's OnCreate takes the texts, picture and price from this item, which is why the
        // widgets below are built empty.
        unit._storeUnit = item;
        unit._description = Heading(card);
        unit._image = Icon(Stack(card).Height(kLargeIcon), {}, side);
        unit._name = GoodsName(card);
        unit._purchase = BuyButton(card, Tone::Confirm);
        unit._price = parts::Price(unit._purchase, CurrencyType::Crystals);
        side = std::min(side + 30, kLargeIcon);
    }
}

void BuildCrystalPacks(ui::Parent block) {
    auto& shelf = Grid(block, 3);
    for (int size = 0; const IAPID id : kCrystalPacks) {
        auto& card = kit::Card(shelf).Named(engine::EnumName(id));
        // The crystals must be the first reward of the pack, as at(0) throws on an empty list.
        // RewardsOf returns a reference to the catalogue's own list, so this reference outlasts
        // the statement.
        const ShuffleResult& crystals = *RewardsOf(id).at(0);
        Heading(card).SetText(crystals.GetDescription());
        Heap(card, crystals.GetSprite(), size++);
        GoodsName(card).SetText(ProductName(id));

        auto& unit = card.Node().Add<StoreIAPUIUnit>();
        // StoreIAPUIUnit::Refresh looks the product up by this id, both for the price and for the
        // purchase.
        unit._iapID = id;
        unit._purchase = BuyButton(card, Tone::Premium);
        unit._price = OnDark(Heading(unit._purchase));
    }
}

// Blocks are created in the order in which they follow each other in the list. Scroll finds them
// by type, so reordering the calls does not break it.
void BuildStoreWindow(StoreWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_store", Tone::Inform, kStoreOrder);
    dialog.frame.Grow();
    Spacer(dialog.header);
    parts::Wallet(dialog.header, CurrencyType::Scales);
    parts::Wallet(dialog.header, CurrencyType::Crystals);

    window._scrollRect = List(dialog.body, 40);
    const auto block = [&](BlockType type, std::string key) -> ui::Box& {
        // With the pivot at the top, the block's local y marks its upper edge, which Scroll takes
        // as the depth. A centred pivot would make it scroll half a block too far.
        auto& column = Column(window._scrollRect->Content()).Pivot(anchor::kTop);
        Heading(column, std::move(key)).Left();
        // Scroll can reach only blocks that are entered here; for others it returns without
        // moving.
        window._blocks.push_back({type, column});
        return column;
    };
    const StoreCatalog& catalog = StoreCatalog::Instance();
    BuildOffer(window, block(BlockType::Offer, "emberfold_offer"));

    auto& chests = block(BlockType::Chests, "emberfold_chests");
    window._freeLootbox = BuildFreeLootbox(chests);
    auto& shelf = Grid(chests, 3);
    for (const auto& chest : catalog.Chests) BuildChest(shelf, chest);

    auto& timeskips = block(BlockType::Timeskips, "emberfold_hourglasses");
    window._freeTimeskip = BuildFreeTimeskip(timeskips);
    BuildItems(timeskips, catalog.TimeskipUnits);
    BuildItems(block(BlockType::Scales, "emberfold_scales"), catalog.ScalesUnits);
    BuildCrystalPacks(block(BlockType::Crystals, "emberfold_crystals"));
}

void BuildStoreBuyChestWindow(StoreBuyChestWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_buy_chest", Tone::Inform, kOverStore);
    window._lootboxUI = LootboxUIUnit::Build(dialog.body);
    window._purchase = Button(dialog.body, Tone::Confirm, "emberfold_buy");
    window._price = parts::Price(window._purchase, CurrencyType::Crystals);
}

void BuildStoreBuyItemWindow(StoreBuyItemWindow& window) {
    const auto dialog = parts::Dialog(window, {}, Tone::Inform, kOverStore);
    // The dialog's title serves as the item's name, so the dialog is built without a title key.
    window._name = dialog.title;
    auto& card = kit::Card(dialog.body).Padding(40);
    window._image = parts::Showpiece(card);
    window._decription = Hero(card);
    window._noRoom = BuildNoRoomNotice(dialog.body);
    window._purchase = Button(dialog.body, Tone::Confirm, "emberfold_buy");
    window._price = parts::Price(window._purchase, CurrencyType::Crystals);
}

void BuildStoreFreeLootboxWindow(StoreFreeLootboxWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_free_chest", Tone::Confirm, kOverStore);
    window._lootboxUI = LootboxUIUnit::Build(dialog.body);
    BuildStockLine(window._stock, dialog.body, Align::Center);
    window._free = Button(dialog.body, Tone::Confirm, "emberfold_open_free");
    window._ad = Button(dialog.body, Tone::Premium, icons::kPlay, "emberfold_open_for_ad");
    // Unlike on the store's card, the stock's roots here are the working buttons themselves, so
    // each button is held twice: once for its listener and once as a node to show or hide.
    window._stock._freeRoot = window._free->Node();
    window._stock._adRoot = window._ad->Node();
    window._stock._notReadyRoot = parts::Notice(dialog.body, "⏰", "emberfold_no_free_chest").Node();
}

void BuildOfferWindow(UI::Windows::OfferWindow& window) {
    const auto dialog = parts::Dialog(window, {}, Tone::Rare, kOverStore);
    // The name comes from the product catalogue and can be set at once, whereas the price waits
    // for OfferWindow::Init.
    dialog.title.SetText(ProductName(kOffer));
    parts::Showpiece(dialog.body, "🐲");
    Paragraph(dialog.body, "emberfold_offer_text");
    OfferContents(dialog.body);
    // Init uses this id for the price and the purchase, and the window closes on a purchase with
    // the same id, so it must be set before any of these.
    window._IAPID = kOffer;
    window._buy = BuyButton(dialog.body, Tone::Premium);
    window._price = OnDark(Heading(window._buy));
}

void BuildNoCrystalsWindow(NoCrystalsWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_no_crystals_title", Tone::Premium, UI::order::kOverFeature);
    parts::Showpiece(dialog.body, IconOf(CurrencyType::Crystals), 220);
    Paragraph(dialog.body, "emberfold_no_crystals_text");
    window._goToStore = Button(dialog.body, Tone::Premium, "🛒", "emberfold_go_to_store");
}

// Each entry ties a window type to its builder during static initialization. Nothing else here
// refers to the builders, so a window whose entry is removed loses its layout even though the code
// still compiles.
const UI::Window::Entry<StoreWindow> kStore(BuildStoreWindow);
const UI::Window::Entry<StoreBuyChestWindow> kBuyChest(BuildStoreBuyChestWindow);
const UI::Window::Entry<StoreBuyItemWindow> kBuyItem(BuildStoreBuyItemWindow);
const UI::Window::Entry<StoreFreeLootboxWindow> kFreeLootbox(BuildStoreFreeLootboxWindow);
const UI::Window::Entry<UI::Windows::OfferWindow> kOfferWindow(BuildOfferWindow);
const UI::Window::Entry<NoCrystalsWindow> kNoCrystals(BuildNoCrystalsWindow);

} // namespace
} // namespace Emberfold
