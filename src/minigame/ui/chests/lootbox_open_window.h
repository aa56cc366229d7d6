#pragma once

#include "foundation/objects/animation_container.h"
#include "minigame/model/lootboxes/lootbox_drop.h"
#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"
#include "minigame/ui/windows/tap_step.h"

namespace Emberfold {

/// Opens a chest tap by tap: the lid, the scales, each card, the totals. The content is credited when the lid is up.
class LootboxOpenWindow final : public FeatureWindow<LootboxOpenWindow> {
public:
    Ref<ui::Button> _skip;
    Ref<ui::Text> _name;
    /// The lid and the box.
    Ref<ui::Image> _upGfx, _downGfx;
    AnimationContainer _lootboxRize, _lootboxOpen;

    Ref<SceneObject> _dropPresentationRoot;
    /// Where items wait, are shown, and go afterwards.
    Ref<SceneObject> _preShownPoint, _showPoint, _postShownPoint;
    Ref<ui::Text> _scalesCount;
    Ref<RectTransformMovable> _scalesCard;
    Template<CardCountedUIUnit> _cardToClone;

    Ref<SceneObject> _totalRoot;
    AnimationContainer _totalRize;
    Ref<ui::Text> _scalesCountTotal;
    Template<CardCountedUIUnit> _cardToCloneTotal;

    /// Rolls the content.
    void Init(LootboxType type);
    void Init(LootboxFactDrop content);

private:
    Routine Process(LootboxFactDrop content);
    Routine Present(LootboxFactDrop content);
    void SpawnCards(const Template<CardCountedUIUnit>& recipe, const SubcardCounts& subcards);

    TapStep _step;
    RoutineHandle _process;
    std::vector<Ref<CardCountedUIUnit>> _spawnedUnits;
};

} // namespace Emberfold
