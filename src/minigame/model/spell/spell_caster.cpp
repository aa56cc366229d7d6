/*
 * Turns a drag into an attack and refills the attacks with time. Each step of the drag checks the
 * pattern against the board, previews the damage and redraws the aim; the release checks once
 * more, strikes and spends an attack. The preview and the strike share GetDamages, so the damage
 * shown is worked out the same way as the damage dealt.
 */
#include "minigame/model/spell/spell_caster.h"

#include "minigame/model/board/board.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/gates/gate.h"
#include "minigame/ui/markers/spell_markers.h"

namespace Emberfold {
namespace {

using GridExtentions::GridPositionsFromRelatives;

/// What does not stand in the aim's way.
constexpr ContentType kFreeContent[] = {ContentType::Dragon,         ContentType::EggDragon, ContentType::EggSurprize,
                                        ContentType::Coin,           ContentType::Scales,    ContentType::Crystal,
                                        ContentType::UnlockedLootbox};

} // namespace

SpellAim SpellCaster::AttackChecker::GetPoints(Vec3 aimPoint) const {
    SpellAim aim;
    // One open cell is enough. With none, even cells that hold a target land in Blocked, so Hits
    // is false.
    aim.CanAttack = std::ranges::any_of(GridPositionsFromRelatives(_freePoints, aimPoint + _offset), IsFree);
    for (const Vec2i& cell : GridPositionsFromRelatives(_attackPoints, aimPoint + _offset)) {
        (aim.CanAttack && ContainsDamagable(cell) ? aim.Avalable : aim.Blocked).push_back(cell);
    }
    return aim;
}

bool SpellCaster::AttackChecker::IsFree(Vec2i cell) {
    return Gate::CanPlace(GridToWorld(cell)) && Board::Instance()->CheckPoint(cell, [](const Board::Cell& found) {
        // Free is tested first, so Content is read only for an occupied cell.
        return found.Free() || std::ranges::count(kFreeContent, found.Content()->ContentType()) > 0;
    });
}

bool SpellCaster::AttackChecker::ContainsDamagable(Vec2i cell) {
    return static_cast<bool>(Board::Instance()->GetComponentInPoint<Destructable>(cell));
}

std::vector<Ref<Destructable>> SpellCaster::SpellAttack::GetDestructables(const GridPoints& cells) {
    std::vector<Ref<Destructable>> targets;
    for (const Vec2i& cell : cells) {
        const auto target = Board::Instance()->GetComponentInPoint<Destructable>(cell);
        if (target && std::ranges::count(targets, target) == 0) targets.push_back(target);
    }
    return targets;
}

SpellDamages SpellCaster::SpellAttack::GetDamages(Vec3 aimPoint) const {
    SpellDamages damages;
    for (const auto& target : GetDestructables(GridPositionsFromRelatives(_attackPoints, aimPoint + _offset))) {
        damages.emplace_back(target, PlayerStats::Instance()->GetPrincessDamage(CardType::PrincessDamage));
    }
    return damages;
}

void SpellCaster::SpellAttack::Attack(Vec3 aimPoint) const {
    // The whole list is built before the first hit, so what a hit does to the board cannot change
    // who is struck.
    for (const auto& [target, damage] : GetDamages(aimPoint)) target->TakeDamage(damage);
    ParticleEffect::Play(_effect, aimPoint);
}

void SpellCaster::StartAim(Vec3 point) {
    _worldPosition = point;
    _aimGraphics->Enable();
}

void SpellCaster::ProcessAim(Vec3 point) {
    _worldPosition = point;
    const SpellAim aim = _checker.GetPoints(point);
    if (aim.Hits() && Attacks() > 0) {
        _aimMarkerSpawner->UpdateMarkers(_attack.GetDamages(point));
    } else {
        _aimMarkerSpawner->Clear();
    }
    _aimGraphics->UpdateGraphics(point, aim);
}

void SpellCaster::FinishAim() {
    // Checked anew at the last point given, since the board may have changed after the last
    // ProcessAim.
    if (_checker.GetPoints(_worldPosition).Hits() && Attacks() > 0) {
        _attack.Attack(_worldPosition);
        --_data.Attacks;
        DataUpdated();
    }
    _aimGraphics->Disable();
    _aimMarkerSpawner->Clear();
}

void SpellCaster::Execute(const BigInteger& time) {
    // Time that passes at full stock is not banked.
    if (Attacks() >= MaxAttacks) return;
    _data.Charge += time;
    if (Charge() < MaxCharge) return;
    // From 0 attacks, a charge of 25,000,000 gives 2 and leaves 3,400,000; from 1 it fills all 3,
    // and the rest is dropped. The cap applies before ToInt, so a long absence cannot overflow the
    // int.
    _data.Attacks = std::min<BigInteger>(Charge() / MaxCharge + Attacks(), MaxAttacks).ToInt();
    _data.Charge = Attacks() < MaxAttacks ? Charge() % MaxCharge : 0;
}

} // namespace Emberfold
