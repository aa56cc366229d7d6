#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/cards/card.h"
#include "minigame/ui/layout/rect_transform_movable.h"

namespace Emberfold {

/// The face of a card. A tap on it opens its details.
class CardUIUnit final : public Component {
public:
    Ref<ui::Text> _subName, _name, _level, _levelToUnlock;
    Ref<ui::Image> _bigIcon, _smallIcon, _rarityBackground;
    Ref<ui::Button> _up;
    /// Whether the subcards suffice. A card that is not owned shows neither.
    Ref<SceneObject> _readyToUpRoot, _dontReadyToUpRoot;
    /// Shown while the scales suffice too.
    Ref<SceneObject> _jumpingArrow;
    std::vector<Ref<ui::Text>> _subcardsCounts;
    Ref<ui::Image> _subcardsProgress;

    /// As a card that is not owned.
    void Init(const CardPtr& card) { Init(card, {card->Signature()}); }
    void Init(const CardPtr& card, const CardData& data);

    ui::Button& Up() const { return *_up; }
    int SotringOrder() const { return _card->SortingOrder(); }
    Emberfold::CardSignature CardSignature() const { return _card->Signature(); }
    bool ReadyToUp() const { return _readyToUp; }

private:
    CardPtr _card;
    bool _readyToUp = false;
};

/// A card out of a chest, with the number of its subcards.
class CardCountedUIUnit final : public Component {
public:
    Ref<CardUIUnit> _cardUIUnit;
    Ref<ui::Text> _cardsCount;
    Ref<RectTransformMovable> _lootboxMovableDrop;

    void Init(const CardPtr& card, const CardData& data, int count);
    RectTransformMovable& LootboxMovableDrop() const { return *_lootboxMovableDrop; }
};

/// A card that the next castle brings into play.
class UnlockedCardUIUnit final : public Component {
public:
    Ref<CardUIUnit> _cardUIUnit;
    Ref<RectTransformMovable> _rectTransformMovable;

    void Init(const CardPtr& card, SceneObject& startPoint);
    void SetGoal(SceneObject& goal) { _rectTransformMovable->SetGoal(goal); }
    bool InGoal() const { return _rectTransformMovable->InGoal(); }
};

/// Takes the units off the screen at once, and empties the list.
template <class Unit>
void DestroyUnits(std::vector<Ref<Unit>>& units) {
    for (const auto& unit : std::exchange(units, {})) {
        unit->SetActive(false);
        unit->Node().Destroy();
    }
}

} // namespace Emberfold
