/*
 * Shows a spell caster's charge and, over each piece that a spell would hit, a health bar swinging
 * between its present health and what the hit would leave. UpdateMarkers keeps exactly one aim
 * marker per entry in the list of damages.
 */
#include "minigame/ui/markers/spell_markers.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/destructable.h"

namespace Emberfold {

using BigIntegerExtentions::Normalize;

void SpellCasterMarker::OnUpdate() {
    if (!_spellCaster) return;
    _chargreProgressRoot->SetActive(_spellCaster->Attacks() < SpellCaster::MaxAttacks);
    _chargeProgress->SetFillAmount(Normalize(_spellCaster->Charge(), SpellCaster::MaxCharge));
    _attacksCount->SetText(ToText(_spellCaster->Attacks()));
}

void SpellAimMarker::Init(Destructable& destructable, BigInteger damage) {
    if (_destructable.Get() == &destructable) return;
    _destructable = destructable;
    _damage = std::move(damage);
    SetGoal(destructable.Node());
}

void SpellAimMarker::OnUpdate() {
    if (!_destructable) return;
    const float health = _destructable->NormalizedHealth();
    // With 60 of 100 health and a damage of 25 the bar swings between 0.6 and 0.35. A hit beyond
    // the remaining health is clamped to an empty bar.
    const float afterHit = Clamp01(Normalize(_destructable->Health() - _damage, _destructable->MaxHealth()));
    const float swing = MathExtentions::Remap(std::sin(Time::Now() * _moveSpeed), -1, 1, 0, 1);
    _movableHealth->SetFillAmount(Lerp(health, afterHit, swing));
    _staticHealth->SetFillAmount(health);
}

void SpellAimMarkerSpawner::UpdateMarkers(const SpellDamages& damages) {
    while (_spawnedMarkers.size() < damages.size()) _spawnedMarkers.push_back(MarkersRoot::Spawn(_template, nullptr));
    // Surplus markers leave from the front, so the rest move down an index and Init below gives
    // them their new targets.
    while (_spawnedMarkers.size() > damages.size()) {
        if (_spawnedMarkers.front()) _spawnedMarkers.front()->Node().Destroy();
        _spawnedMarkers.erase(_spawnedMarkers.begin());
    }
    for (size_t i = 0; i < damages.size(); ++i) _spawnedMarkers[i]->Init(*damages[i].first, damages[i].second);
}

} // namespace Emberfold
