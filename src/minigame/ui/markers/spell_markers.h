#pragma once

#include "minigame/model/spell/spell_caster.h"
#include "minigame/ui/markers/marker.h"

namespace Emberfold {

/// The attacks that the princess has left, and the charge towards the next.
class SpellCasterMarker final : public UI::Marker {
public:
    Ref<ui::Text> _attacksCount;
    Ref<SceneObject> _chargreProgressRoot;
    Ref<ui::Image> _chargeProgress;

    void Init(SpellCaster& caster) { _spellCaster = caster; }

private:
    void OnUpdate() override;

    Ref<SpellCaster> _spellCaster;
};
using SpellCasterMarkerSpawner = MarkerSpawner<SpellCasterMarker, SpellCaster>;

/// A health bar that swings between what a target has and what the spell would leave.
class SpellAimMarker final : public UI::Marker {
public:
    Ref<ui::Image> _movableHealth, _staticHealth;
    float _moveSpeed = 1;

    /// Does nothing for the target that it already has.
    void Init(Destructable& destructable, BigInteger damage);

private:
    void OnUpdate() override;

    Ref<Destructable> _destructable;
    BigInteger _damage;
};

class SpellAimMarkerSpawner final : public Component {
public:
    Template<SpellAimMarker> _template;

    void UpdateMarkers(const SpellDamages& damages);
    void Clear() { UpdateMarkers({}); }

private:
    void OnDisable() override { Clear(); }

    std::vector<Ref<SpellAimMarker>> _spawnedMarkers;
};

} // namespace Emberfold
