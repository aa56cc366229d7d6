/*
 * Turns a side castle into a mine when it is destroyed: OnCreate ties SpawnMine to the Destroying
 * signal, and the new mine takes over the castle's card signature, required level and chest. The
 * static queries look at the castles enabled at the time.
 */
#include "minigame/model/mines/mine_container.h"

#include "minigame/model/board/board.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_graphics.h"
#include "minigame/model/screens.h"

namespace Emberfold {

bool MineContainer::ContainsOrder(CardType order) {
    return Roster<MineContainer>::Any(
        [&](const MineContainer& castle) { return castle._data.CardSignature.CardType == order; });
}

bool MineContainer::ExistBefore(Vec3 position) {
    // The comparison is strict, so a castle at the same z does not count, unlike in
    // Mine::IsAllActiveBefore.
    return Roster<MineContainer>::Any(
        [&](const MineContainer& castle) { return castle.Node().Position().z < position.z; });
}

void MineContainer::SetData(const Data& data) {
    _data = data;
    // The graphics have no mine to follow here, so they are told the order directly.
    for (const auto& graphics : _mineGraphics) graphics->UpdateGfx(_data.CardSignature.CardType);
}

void MineContainer::SpawnMine() {
    Board::Instance()->SpawnObject<Mine>(BoardOrigin(), Facing(), ContentType::Mine, [&](Mine& mine) {
        mine.Init(_data.CardSignature, _data.RequriedCardLevel, _data.Lootbox);
    });
}

void MineContainer::Tap() {
    Screens::Instance()->SideCastleOpenUIForContainer(*this);
}

void MineContainer::OnCreate() {
    _destructable->Destroying.Add(this, &MineContainer::SpawnMine);
}

} // namespace Emberfold
