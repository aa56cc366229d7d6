/*
 * Fills the card inventory from the save at Init, then writes the whole inventory back whenever it
 * raises Changed.
 */
#pragma once

#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold {

/// Keeps the owned cards in the synced save.
class CardsInventorySaveLoad final : public Component {
public:
    struct Data {
        std::vector<CardData> Cards;
        JSON_FIELDS(Data, Cards)
    };

    Ref<CardsInventory> _cardsInventory;

    void Init() {
        Load();
        // Subscribed after loading, so that filling the inventory cannot trigger a save of what
        // was just read.
        _cardsInventory->Changed.Add(this, &CardsInventorySaveLoad::Save);
    }
    // Nothing is written here, as each Changed has already been saved.
    void Dispose() { _cardsInventory->Changed.Remove(this); }

    void Load() { _cardsInventory->SetData(_save.Value().Cards); }
    void Save() { _save.SetValue({_cardsInventory->GetData()}); }

private:
    OverridePrefs<Data> _save{"CardsInventory_Save"};
};

} // namespace Emberfold
