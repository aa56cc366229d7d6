/*
 * Bars positions beyond a broken gate along z. Opening it clears the gate off the board, moves the
 * camp pieces to their marked cells and then shows the chest window.
 */
#include "minigame/model/gates/gate_opened.h"

#include "minigame/model/board/board.h"
#include "minigame/model/screens.h"

namespace Emberfold {
namespace {

void BringForward(ContentType kind, const SceneObject& marker) {
    // A kind with no piece on the board is skipped.
    if (const auto piece = CellObject::Find(kind))
        Board::Instance()->MoveObject(*piece, WorldToGrid(marker.Position()));
}

} // namespace

bool GateOpened::CanPlace(Vec3 position) {
    return !Roster<GateOpened>::Any([&](const GateOpened& gate) { return position.z > gate.Node().Position().z; });
}

void GateOpened::Open() {
    Board::Instance()->DestroyObject(Piece());
    BringForward(ContentType::EggSpawner, *_eggSpawnerPosition);
    BringForward(ContentType::StartMine, *_stratMinePosition);
    BringForward(ContentType::SpellSource, *_spellSourcePosition);
    Screens::Instance()->LootboxOpenWindow(_lootboxType);
}

} // namespace Emberfold
