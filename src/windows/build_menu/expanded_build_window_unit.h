/*
 * Declares a panel that is filled once from a card and then lives through one unfolding and one
 * folding. Its owner calls Init, then Expand, and lets go of it after Collapse.
 */
#pragma once

#include "foundation/objects/animation_container.h"
#include "state/prices/building_build_price_func.h"
#include "windows/build_menu/build_window_unit.h"
#include "windows/displays/resource_price.h"
#include "windows/displays/scroll_snap.h"

/// The details that unfold under the selected card's row.
class ExpandedBuildWindowUnit : public Component {
public:
    using Fabric = ::Fabric<ExpandedBuildWindowUnit>;

    ScrollSnap _scroll;
    // Their lengths also set how long the snapping runs and when the object is destroyed.
    AnimationContainer _expand, _reduce;
    std::vector<Ref<BuildingActionButton>> _actions;
    Ref<ui::Text> _level;
    Ref<ui::Image> _image;
    Ref<ResourceUnits> _resources;
    Ref<TownhallDimmer> _dimmer;
    Ref<ResourcePrice> _buildPrice;
    Ref<SceneObject> _childsRoot;
    Ref<ui::Text> _childsCount;
    // Two opposite pairs: Init shows one list of a pair and hides the other, by whether the price
    // can be paid and by whether the building is special.
    std::vector<Ref<SceneObject>> _enough, _notEnough, _nft, _regular;

    void Init(const BuildWindowUnit& card, const BuildingActionHandler& onClicked,
              const BuildingActions& possibleActions);
    void Expand();
    /// Folds up and then destroys itself.
    void Collapse();
    // Called on both sides of the snapping, and again when Collapse cuts it short.
    void EnableScroll() { _scroll.Clear(); }

private:
    void Construct(Ref<PreviewGenerator> preview, std::shared_ptr<EnoughChecker> checker,
                   std::shared_ptr<BuildingBuildPriceFunc> buildPriceFunc);
    INJECT(Construct);

    Routine SnapToTarget(float duration);

    Ref<PreviewGenerator> _preview;
    std::shared_ptr<EnoughChecker> _checker;
    std::shared_ptr<BuildingBuildPriceFunc> _buildPriceFunc;
    // Kept so that a new Expand or a Collapse can stop the snap in progress.
    RoutineHandle _snapProcess;
    bool _collapsing = false;
};
