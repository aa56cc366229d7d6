#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

/// A piece whose whole saved state is the type of its chest: a gate, or a chest on the board.
class LootboxHolder : public CellObjectComponent, public IDatable {
public:
    struct Data {
        Emberfold::LootboxType LootboxType{};
        JSON_FIELDS(Data, LootboxType)
    };

    Emberfold::LootboxType _lootboxType{};

    Emberfold::LootboxType LootboxType() const { return _lootboxType; }
    virtual void Init(Emberfold::LootboxType type) { _lootboxType = type; }

    Json GetJData() const final { return ToJson(Data{_lootboxType}); }
    void SetData(const Json& data) final { Init(FromJson<Data>(data).LootboxType); }
};

class Destructable;

/// One that dragons break, whereupon a piece of another kind takes its place and its chest.
class SealedLootboxHolder : public LootboxHolder, public ILootboxContainable {
public:
    Ref<Destructable> _destructable;
    /// A LootboxHolder that fits the cells which this piece frees.
    ContentType _openedTemplate{};

    Emberfold::LootboxType GetLootboxType() const final { return _lootboxType; }
    void SetLootboxType(Emberfold::LootboxType type) final { Init(type); }

protected:
    void OnCreate() override;

private:
    void Unseal();
};

} // namespace Emberfold
