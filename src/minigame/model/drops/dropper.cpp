/*
 * Draws one weighted entry when the piece signals its destruction, and spawns that entry's drop at
 * the piece's cell with the piece's level.
 */
#include "minigame/model/drops/dropper.h"

#include "minigame/model/board/board.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/drop.h"

namespace Emberfold {

void Dropper::Spawn() {
    const Unit* unit = MathExtentions::DrawWeighted(_units, &Unit::Weight, Node().Name());
    // Drawing nothing and drawing an entry without content both end without a drop.
    if (!unit || !unit->Drop) return;
    Board::Instance()->SpawnObject<Drop>(BoardOrigin(), _predefineSpawnAngle.value_or(Facing()), *unit->Drop,
                                         [&](Drop& drop) { drop.Init(_destructable->GetLevel()); });
}

void Dropper::OnCreate() {
    _destructable->Destroying.Add(this, &Dropper::Spawn);
}

} // namespace Emberfold
