/*
 * Fills the details panel of one building and animates it open and shut within the scroll list.
 * Init reads the building from the card and sets the displays. Expand plays the opening and runs a
 * routine that keeps the scroll snapped while it lasts; Collapse stops that routine, plays the
 * closing and has the object destroyed when it ends.
 */
#include "windows/build_menu/expanded_build_window_unit.h"

#include "foundation/objects/object_extentions.h"

void ExpandedBuildWindowUnit::Construct(Ref<PreviewGenerator> preview, std::shared_ptr<EnoughChecker> checker,
                                        std::shared_ptr<BuildingBuildPriceFunc> buildPriceFunc) {
    _preview = std::move(preview);
    _checker = std::move(checker);
    _buildPriceFunc = std::move(buildPriceFunc);
}

void ExpandedBuildWindowUnit::Init(const BuildWindowUnit& card, const BuildingActionHandler& onClicked,
                                   const BuildingActions& possibleActions) {
    const Building& building = card.Building();
    for (const auto& action : _actions) action->Init(building, onClicked, possibleActions);
    _level->SetText(ToText(building.level));
    _preview->Generate(building, _image);
    _resources->Init(building);
    _dimmer->Init(building);

    const ResourceAmounts price = _buildPriceFunc->Compute(building);
    ResourcePairs deficit;
    // Here the yes or no is enough; the deficit is filled for the call and then dropped.
    const bool enough = _checker->Check(price, deficit);
    _buildPrice->Init(price);
    SetAllActive(_enough, enough);
    SetAllActive(_notEnough, !enough);

    _childsRoot->SetActive(building.childrenCount > 0);
    _childsCount->SetText(ToText(building.childrenCount));
    SetAllActive(_nft, building.isNFT);
    SetAllActive(_regular, !building.isNFT);
}

void ExpandedBuildWindowUnit::Expand() {
    _expand.Play();
    // Ends the snap of an earlier Expand, so that two routines never move the same scroll.
    _snapProcess.Stop();
    _snapProcess = StartRoutine(SnapToTarget(_expand.DurationFloat()));
}

Routine ExpandedBuildWindowUnit::SnapToTarget(float duration) {
    co_await NextFrame();
    EnableScroll();
    const double end = Time::PreciseNow() + duration;
    while (Time::PreciseNow() < end) {
        // Tested anew each frame, because the panel's height keeps changing while it unfolds.
        if (_scroll.UnderGoal()) {
            _scroll._content->Settle();
            _scroll.Snap();
        }
        co_await NextFrame();
    }
    EnableScroll();
}

void ExpandedBuildWindowUnit::Collapse() {
    // Later calls return here, so the folding isn't restarted and the destruction isn't scheduled
    // twice.
    if (std::exchange(_collapsing, true)) return;
    _snapProcess.Stop();
    // A snap stopped halfway doesn't reach its own closing EnableScroll, so it is done here.
    EnableScroll();
    _reduce.Play();
    Node().DestroyAfter(_reduce.DurationFloat());
}
