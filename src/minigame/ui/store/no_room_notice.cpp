#include "minigame/ui/store/no_room_notice.h"

#include "minigame/model/eggs/egg_spawner.h"

namespace Emberfold {

bool NoRoomNotice::Check(StoreUnitPtr unit, int times) {
    _unit = std::move(unit);
    _times = times;
    Node().SetActive(true);
    Refresh();
    return !Node().IsActiveSelf();
}

void NoRoomNotice::Refresh() {
    if (!_unit || _unit->CanApply(_times)) {
        Node().SetActive(false);
        return;
    }
    const auto nest = CellObject::Find<EggSpawner>();
    const int needed = nest ? nest->CellsNeededFor(_times) : _times;
    if (needed == 1) {
        _text->SetKey("emberfold_no_room");
    } else {
        _text->SetKey("emberfold_no_room_for");
        _text->SetArgs(needed, nest ? nest->FreeCells(needed) : 0);
    }
}

} // namespace Emberfold
