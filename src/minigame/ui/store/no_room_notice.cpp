/*
 * Compares the cells a unit needs with those free by the nest and switches the notice's own node
 * to match. Check stores the request, and OnUpdate repeats the test until it passes.
 */
#include "minigame/ui/store/no_room_notice.h"

#include "minigame/model/eggs/egg_spawner.h"

namespace Emberfold {

bool NoRoomNotice::Check(StoreUnitPtr unit, int times) {
    _unit = std::move(unit);
    _times = times;
    // Forgetting the last counts makes Refresh set the text for the new request.
    _shown.reset();
    const bool room = Refresh();
    Node().SetActive(!room);
    return room;
}

void NoRoomNotice::OnUpdate() {
    if (Refresh()) Node().SetActive(false);
}

bool NoRoomNotice::Refresh() {
    if (!_unit || _unit->CanApply(_times)) return true;
    const auto nest = CellObject::Find<EggSpawner>();
    const int needed = nest ? nest->CellsNeededFor(_times) : _times;
    const std::pair counts(needed, nest ? nest->FreeCells(needed) : 0);
    if (_shown == counts) return false;
    _shown = counts;
    if (needed == 1) {
        _text->SetKey("emberfold_no_room");
    } else {
        _text->SetKey("emberfold_no_room_for");
        _text->SetArgs(counts.first, counts.second);
    }
    return false;
}

} // namespace Emberfold
