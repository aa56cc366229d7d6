/*
 * Lets a designer change the pieces already on the board by pointing and clicking. In each frame a
 * tool works out the value to set, marks the piece under the mouse and describes it, and only a
 * click on such a piece writes the value and then saves the board. The two simpler tools choose
 * with the wheel, the mine container's editor with pairs of buttons that step indexes into its
 * lists.
 */
#include "devtools/level_designer/piece_setters.h"

#include "engine/input/input.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/mines/mine_container.h"

namespace Emberfold {

namespace {

const auto& ChestKinds() {
    return engine::EnumMembers<LootboxType>();
}

} // namespace

void LevelSetter::OnStart() {
    _refreshAll->SetListener(this, [] {
        // Gives each piece the level it already has, so that the work of SetLevel is done again
        // for all of them.
        for (const auto& piece : CellObject::FindAll<ILevelable>()) piece->SetLevel(piece->GetLevel());
    });
}

void LevelSetter::OnUpdate() {
    // Kept unrounded so that small turns of the wheel add up: 2.4 sets level 2, and another 0.2
    // makes it 3. It stops at the limits instead of wrapping.
    _currentLevel = std::clamp(_currentLevel + engine::Input::Wheel(), _minLevel, _maxLevel);
    const int level = RoundToInt(_currentLevel);
    const auto piece = MarkPointed<ILevelable>();
    _info->SetText(piece ? Format("{0}\nLevel: {1}\nSet Level: {2}", NameOf(piece), piece->GetLevel(), level) : "");
    if (!piece || !Clicked()) return;
    piece->SetLevel(level);
    SaveBoard();
}

void LootboxSetter::OnUpdate() {
    _lootboxIndex =
        MathExtentions::Normalized(_lootboxIndex + engine::Input::Wheel(), static_cast<float>(ChestKinds().size()));
    // Truncated, not rounded, so each kind spans one whole unit of the wheel: 1.9 is still kind 1.
    // The remainder turns an index that equals the count into 0.
    const LootboxType kind = ChestKinds()[TruncateToInt<size_t>(_lootboxIndex) % ChestKinds().size()].value;
    const auto piece = MarkPointed<ILootboxContainable>();
    _info->SetText(piece ? Format("{0}\nCur Loot: {1}\nSet Loot: {2}", NameOf(piece), piece->GetLootboxType(), kind)
                         : "");
    if (!piece || !Clicked()) return;
    piece->SetLootboxType(kind);
    SaveBoard();
}

void MineContainerEditor::OnStart() {
    // The counts are read once, here, so a list that changes its length later would need binding
    // again.
    Bind(*_orderUp, *_orderDown, _orderIndex, _orders.size());
    Bind(*_rareUp, *_rareDown, _rarityIndex, _rares.size());
    Bind(*_levelUp, *_levelDown, _reqCardLevel, kCardLevels);
    Bind(*_lootboxUp, *_lootboxDown, _lootboxIndex, ChestKinds().size());
    Bind(*_destructableLevelUp, *_destructableLevelDown, _destructableLevelIndex, _destructableMaxLevel);
}

void MineContainerEditor::Bind(ui::Button& up, ui::Button& down, int& index, size_t choices) {
    // The index is captured by reference, so a press changes the component's own field, which
    // OnUpdate reads; the count is copied. With 5 choices, a step up from 4 gives 5, which wraps
    // to 0.
    const auto step = [&index, choices](int delta) {
        index = MathExtentions::Normalized(index + delta, static_cast<int>(choices));
    };
    up.SetListener(this, [step] { step(+1); });
    down.SetListener(this, [step] { step(-1); });
}

void MineContainerEditor::OnUpdate() {
    const MineContainer::Data chosen{
        {_orders[_orderIndex], _rares[_rarityIndex]}, _reqCardLevel, ChestKinds()[_lootboxIndex].value};
    _order->SetText("Order: " + ToText(chosen.CardSignature.CardType));
    _rare->SetText("Rare: " + ToText(chosen.CardSignature.Rarity));
    _level->SetText("CardLvl: " + ToText(chosen.RequriedCardLevel));
    _lootbox->SetText("Lootbox: " + ToText(chosen.Lootbox));
    _destructableLevel->SetText("HP level: " + ToText(_destructableLevelIndex));

    const auto container = MarkPointed<MineContainer>();
    if (!container) {
        _info->SetText("No selected");
        return;
    }
    const MineContainer::Data& data = container->MyData();
    _info->SetText(Format("CurrentData:\nName: {0}\nOrder: {1}\nRarity: {2}\nReqCardLvl: {3}\nLootbox: {4}",
                          NameOf(container), data.CardSignature.CardType, data.CardSignature.Rarity,
                          data.RequriedCardLevel, data.Lootbox));
    if (!Clicked()) return;
    container->SetData(chosen);
    // Must follow SetData, because the health is looked up by the card type that the container
    // holds by then.
    SetDestructableHealth(*container, _destructableLevelIndex);
    SaveBoard();
}

void MineContainerEditor::SetDestructableHealth(MineContainer& container, int level) const {
    const auto destructable = container.Node().Get<Destructable>();
    // A container without this component keeps its new data and gets no health.
    if (!destructable) return;
    destructable->SetLevel(level);
    const CardType order = container.MyData().CardSignature.CardType;
    // The level is already set at this point, so a card type without an entry leaves the health
    // untouched and logs an error.
    if (_healthes.contains(order)) return destructable->SetHealth(_healthes.at(order).GetHealth(level));
    Console::Error(Format("There is no DestructableStatCatalog cardType {0} in mineContainerEditor", order));
}

} // namespace Emberfold
