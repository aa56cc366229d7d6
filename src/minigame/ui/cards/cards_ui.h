#pragma once

#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// The collection: the cards that are owned, and under them those still to be found.
class CardsUI final : public FeatureWindow<CardsUI> {
public:
    Ref<ui::Text> _total;
    Template<CardUIUnit> _foundedCard, _notFoundedCard;
    Ref<ui::ScrollView> _scrollRect;

    /// These two look among the owned cards, whose units are made anew at every change of the inventory.
    Ref<CardUIUnit> GetReadyToUp() const;
    Ref<CardUIUnit> GetUnit(CardSignature signature) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Rebuild();

    std::vector<Ref<CardUIUnit>> _foundedSpawnedUnits, _notFoundedSpawnedUnits;
};

} // namespace Emberfold
