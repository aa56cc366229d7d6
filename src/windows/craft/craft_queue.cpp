/*
 * Shows craft jobs as a list that follows its collection. The queue creates a unit for each job
 * and destroys it when the job goes, while every unit works out its own state from the clock on
 * each update. When that state changes, the unit calls back and the queue sorts all its units
 * again.
 */
#include "windows/craft/craft_queue.h"

#include "foundation/timing/time_utils.h"
#include "state/client_catalogs/resource_icons.h"
#include "windows/displays/components_sort.h"
#include "windows/displays/resource_price.h"

namespace {

// Ready weighs 2 and Crafting 0. Waiting gets 1, and so does a unit that has no state yet, because
// an empty optional equals neither of the others.
int Weight(CraftQueueUnit& unit) {
    using enum CraftQueueUnit::State;
    if (unit.CurrentState() == Ready) return 2;
    return unit.CurrentState() == Crafting ? 0 : 1;
}

} // namespace

void CraftQueueUnit::Construct(std::shared_ptr<Constants> constants) {
    _constants = std::move(constants);
}

void CraftQueueUnit::Init(UnitPtr<CraftUnit> craft, const OnClicked& onClicked, std::function<void()> stateChanged) {
    _craft = std::move(craft);
    _stateChanged = std::move(stateChanged);
    _image->SetSprite(Global<ResourceIcons>()[_craft->Current().resourceId]);
    if (_collect)
        _collect->SetListener(this, [this, onClicked] { onClicked(_craft->Current(), CraftUnitAction::Collect); });
    if (_skip) _skip->SetListener(this, [this, onClicked] { onClicked(_craft->Current(), CraftUnitAction::Skip); });
}

void CraftQueueUnit::OnUpdate() {
    if (!_craft) return;
    const int64_t now = TimeUtils::UnixNowMs();
    const float progress = _craft->Current().GetNormalizedProgress(now);
    // The comparisons are exact: 0 is waiting, 1 is ready, and anything else, such as 0.4, is
    // crafting.
    SetState(progress == 0 ? State::Waiting : progress == 1 ? State::Ready : State::Crafting);
    if (_progress) _progress->SetFillAmount(progress);
    if (_progressIcon) _progressIcon->SetFillAmount(progress);

    // The remaining time is in milliseconds: 65000 reads 01:05. The skip price is worked out from
    // the same number, so it moves along with the clock.
    const auto leftMs = TruncateToInt<int64_t>(_craft->Current().GetTimeLeft(now));
    if (_time) _time->SetText(engine::FormatDuration(leftMs, "mm':'ss"));
    if (_skipPrice && _constants) _skipPrice->Init(_constants->Catalog().Current().skipCraftTimers.GetPrice(leftMs));
}

void CraftQueueUnit::SetState(State state) {
    // The first call always gets through, since no state differs from any state, and so the
    // widgets are set up once even for a waiting job. Later calls stop here until something
    // changes, which spares a sort on every update.
    if (std::exchange(_state, state) == state) return;
    if (_readyMarker) _readyMarker->SetActive(state == State::Ready);
    if (_craftingRoot) _craftingRoot->SetActive(state == State::Crafting);
    if (_calmRoot) _calmRoot->SetActive(true);
    if (_collect) _collect->SetInteractable(state == State::Ready);
    if (_stateChanged) _stateChanged();
}

void CraftQueue::Construct(std::shared_ptr<Constants> constants) {
    _constants = std::move(constants);
}

void CraftQueue::Init(const IUpdatableCollection<CraftUnit>& crafts, CraftQueueUnit::OnClicked onClicked) {
    // Repeated calls start afresh, so units and subscriptions of an earlier collection don't mix
    // with the new ones.
    Clear();
    _onClicked = std::move(onClicked);
    _subs.push_back(crafts.UnitCreated().Subscribe(this, &CraftQueue::Add));
    _subs.push_back(crafts.UnitDestoying().Subscribe(this, &CraftQueue::Remove));
    for (const auto& craft : crafts.Collection()) Add(craft);
}

void CraftQueue::Clear() {
    // Subscriptions go first, so no job can be added or removed while the units are torn down.
    _subs.TryDispose();
    for (const auto& [craft, unit] : _spawnedUnits) unit->Node().Destroy();
    _spawnedUnits.clear();
}

void CraftQueue::Add(const UnitPtr<CraftUnit>& craft) {
    const auto unit = _unit.Instantiate();
    // The unit gets its constants before its first update, as it shows no skip price without them.
    unit->Construct(_constants);
    unit->Init(craft, _onClicked, engine::Weakly(this, &CraftQueue::RecalculateSorting));
    _spawnedUnits[craft] = unit;
}

void CraftQueue::Remove(const UnitPtr<CraftUnit>& craft) {
    // A job without a unit is ignored, because at() would throw for it.
    if (!_spawnedUnits.contains(craft)) return;
    _spawnedUnits.at(craft)->Node().Destroy();
    _spawnedUnits.erase(craft);
}

void CraftQueue::RecalculateSorting() {
    namespace sort = Core::UI::ComponentsSort;
    std::vector<Ref<CraftQueueUnit>> units;
    // Sorting works on a copy of the references and leaves the map, which is looked up by job, as
    // it was.
    for (const auto& [craft, unit] : _spawnedUnits) units.push_back(unit);
    sort::SortSibling(std::move(units), std::vector<sort::WeightComparer<CraftQueueUnit>>{Weight});
}
