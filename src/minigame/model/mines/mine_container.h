/*
 * Holds the record that a side castle hands on to its bastion, and offers it to the code that
 * saves, taps or assigns chests. Changes to the record go through SetData(const Data&), whether
 * they come from JSON or from a new chest type, so the graphics are refreshed with them.
 */
#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/cards/card_data.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

class Destructable;
class MineGraphics;

/// A side castle: once broken, it becomes a bastion of its order.
class MineContainer final : public CellObjectComponent, public IDatable, public ITapapble, public ILootboxContainable {
public:
    struct Data {
        Emberfold::CardSignature CardSignature;
        int RequriedCardLevel = 0;
        LootboxType Lootbox{};
        JSON_FIELDS(Data, CardSignature, RequriedCardLevel, Lootbox)
    };

    // Castles leave the roster when disabled, so this turns false once the last enabled one is
    // gone.
    static bool HaveClosedMines() { return Roster<MineContainer>::Count() > 0; }
    static bool ContainsOrder(CardType order);
    static bool ExistBefore(Vec3 position);

    Ref<Destructable> _destructable;
    std::vector<Ref<MineGraphics>> _mineGraphics;

    const Data& MyData() const { return _data; }
    void SetData(const Data& data);
    void SpawnMine();
    void Tap() override;

    LootboxType GetLootboxType() const override { return _data.Lootbox; }
    void SetLootboxType(LootboxType type) override {
        // The whole record is rebuilt with the other two fields copied, so that the change takes
        // the same path as a load.
        SetData(Data{_data.CardSignature, _data.RequriedCardLevel, type});
    }

    std::string_view GetType() const override { return "MineContainer"; }
    Json GetJData() const override { return ToJson(_data); }
    void SetData(const Json& data) override { SetData(FromJson<Data>(data)); }

private:
    void OnCreate() override;
    void OnEnable() override { Roster<MineContainer>::Join(*this); }
    void OnDisable() override { Roster<MineContainer>::Leave(*this); }

    // Assigned in SetData alone; writing to it elsewhere would leave the graphics showing the old
    // order.
    Data _data;
};

} // namespace Emberfold
