/*
 * Picks a neighbouring target and attaches this digger's damager to it; the DamageProcess does the
 * actual wearing down. Each change of the board triggers a rescan, which lets go of the current
 * goal and chooses again. The angle of the last goal is remembered and tried first, so a digger
 * tends to stay with its target.
 */
#include "minigame/model/dragons/digger.h"

#include "minigame/model/board/board.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/dragons/damage_process.h"
#include "minigame/model/dragons/destructable.h"

namespace Emberfold {

int Digger::MaxDiggerLevel() {
    int level = 1;
    for (const auto& digger : Roster<Digger>::All()) level = std::max(level, digger->_level);
    return level;
}

void Digger::StartDig() {
    _canDig = true;
    _gfxPosition = Node().Position();
    Rescan();
}

void Digger::StopDig() {
    _canDig = false;
    PreferredAngle.reset();
    // With digging switched off, the rescan only detaches from the goal and reports the change.
    Rescan();
}

Vec3 Digger::GetGoalDirection() const {
    return _goal ? engine::Normalized(_goal->Node().Position() - Node().Position()) : -Node().Forward();
}

void Digger::SetLevel(int level) {
    _level = std::max(level, 1);
    // Level and catalog are copied into the function, so SetLevel must run again for a new level
    // to count. The card bonus is read at each call and needs no such refresh.
    _damager->SetDamage([level = _level, catalog = _diggerStatCatalog] {
        return catalog.GetDamage(level) * PlayerStats::Instance()->DiggerDamageCounter();
    });
    LevelChanged(_level);
}

void Digger::StartPreShift(Vec3 gfxPosition) {
    StopDig();
    _gfxPosition = gfxPosition;
}

void Digger::SetData(const Json& data) {
    const auto record = FromJson<Data>(data);
    // Set before the rescan, so that a loaded digger tries its saved direction first.
    PreferredAngle = record.PreferredAngle;
    SetLevel(record.Level);
    Rescan();
}

void Digger::OnEnable() {
    Roster<Digger>::Join(*this);
    Scan();
    Board::Instance()->Changed.Add(this, &Digger::Rescan);
}

void Digger::OnDisable() {
    Roster<Digger>::Leave(*this);
    Unsubscibe();
    if (const auto board = Board::Instance()) board->Changed.Remove(this);
}

Ref<Destructable> Digger::Probe(Vec3 direction) const {
    const Vec2i cell = WorldToGrid(Node().Position() + Node().Rotation() * direction * _distance);
    const auto target = Board::Instance()->GetComponentInPoint<Destructable>(cell);
    // The probed cell may still belong to the digger's own piece, which must not become its
    // target.
    return target && &target->Node() != &Node() && target->CanDamageAtPoint(cell) ? target : nullptr;
}

Ref<Destructable> Digger::ChooseTarget() const {
    if (PreferredAngle) {
        if (auto preferred = Probe(AngleExtentions::GetQuaternion(*PreferredAngle) * engine::kForward))
            return preferred;
    }
    Ref<Destructable> weakest;
    for (const Vec3& direction : _directions) {
        const auto target = Probe(direction);
        // Strictly less, so among equally weak targets the earliest direction wins.
        if (target && (!weakest || target->Health() < weakest->Health())) weakest = target;
    }
    return weakest;
}

void Digger::Scan() {
    if (!_canDig || !IsActiveAndEnabled()) return;
    _goal = ChooseTarget();
    if (!_goal) return;
    DamageProcess::AddDamager(*_goal, *_damager);
    PreferredAngle = AngleExtentions::GetAngle(GetGoalDirection());
}

void Digger::Rescan() {
    // Read before detaching, so that DigChanged compares the states before and after the whole
    // rescan. Moving from one target straight to another raises nothing.
    const bool wasDigging = Dig();
    Unsubscibe();
    Scan();
    if (Dig() != wasDigging) DigChanged(Dig());
}

void Digger::Unsubscibe() {
    // Empties _goal before the damager is removed, so a second call finds nothing to detach.
    if (const auto goal = std::exchange(_goal, nullptr)) DamageProcess::RemoveDamager(*goal, *_damager);
}

} // namespace Emberfold
