#pragma once

#include "foundation/objects/animation_container.h"
#include "minigame/model/lootboxes/pending_lootboxes.h"
#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"
#include "minigame/ui/windows/tap_step.h"

namespace Emberfold {

/// Opens a chest tap by tap: the lid, the scales, each card, the totals. The content is credited when the window is
/// given it, in the frame that paid for it, and only shown here; an opening that is not seen to its end is shown again
/// at the next start.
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

    /// Credits a chest of this type and shows its opening, after the one on screen if there is one. False when the
    /// game has stopped, and nothing was credited.
    static bool Open(LootboxType type);
    /// The same for the castle's final chest: once its opening has been seen, the castle is claimed.
    static void OpenFinal(LootboxType type);
    /// Shows the chests that were credited and not yet seen opened, oldest first.
    static void ShowPending();

    /// Rolls the content.
    void Init(LootboxType type);
    /// Credits it.
    void Init(const LootboxFactDrop& content);
    /// Shows a chest that is credited already.
    void Init(PendingLootboxes::Entry entry);

private:
    static bool Show(const std::optional<PendingLootboxes::Entry>& entry);
    void Dress(LootboxType type);
    /// Goes on to the chests that wait, and then closes.
    Routine Process(PendingLootboxes::Entry entry);
    Routine PlayOpening(LootboxFactDrop content);
    Routine Present(LootboxFactDrop content);
    void SpawnCards(const Template<CardCountedUIUnit>& recipe, const SubcardCounts& subcards);

    TapStep _step;
    RoutineHandle _process;
    std::vector<Ref<CardCountedUIUnit>> _spawnedUnits;
};

} // namespace Emberfold
