#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/clock/executor.h"
#include "minigame/model/spell/spell_aim_graphics.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

class Destructable;
class SpellAimMarkerSpawner;

/// Each target with the damage that it would take.
using SpellDamages = std::vector<std::pair<Ref<Destructable>, BigInteger>>;

/// The princess's tower. A drag from it aims her spell, and letting go casts it.
class SpellCaster final : public CellObjectComponent, public IDatable, public IExecutable {
public:
    struct Data {
        BigInteger Charge;
        int Attacks = 3;
        JSON_FIELDS(Data, Charge, Attacks)
    };

    /// Decides where the aim is valid. Its patterns are laid at the aim point plus `_offset`, and never turn.
    struct AttackChecker {
        Vec3 _offset;
        GridPoints _attackPoints;
        /// At least one of these must be open.
        GridPoints _freePoints;

        SpellAim GetPoints(Vec3 aimPoint) const;
        static bool IsFree(Vec2i cell);
        static bool ContainsDamagable(Vec2i cell);
    };

    struct SpellAttack {
        Vec3 _offset;
        GridPoints _attackPoints;
        ParticleEffectType _effect{};

        /// A piece on several of the cells counts once.
        static std::vector<Ref<Destructable>> GetDestructables(const GridPoints& cells);
        SpellDamages GetDamages(Vec3 aimPoint) const;
        void Attack(Vec3 aimPoint) const;
    };

    /// Milliseconds to charge one attack.
    static constexpr int MaxCharge = 10'800'000;
    static constexpr int MaxAttacks = 3;

    AttackChecker _checker;
    SpellAttack _attack;
    Ref<SpellAimGraphics> _aimGraphics;
    Ref<SpellAimMarkerSpawner> _aimMarkerSpawner;

    const BigInteger& Charge() const { return _data.Charge; }
    int Attacks() const { return _data.Attacks; }

    void StartAim(Vec3 point);
    void ProcessAim(Vec3 point);
    void FinishAim();

    BigInteger GetTimeLeft() const override { return Attacks() < MaxAttacks ? MaxCharge - Charge() : kNever; }
    void Execute(const BigInteger& time) override;

    std::string_view GetType() const override { return "SpellCaster"; }
    Json GetJData() const override { return ToJson(_data); }
    void SetData(const Json& data) override { _data = FromJson<Data>(data); }

private:
    void OnEnable() override { Executor::Add(this); }
    void OnDisable() override { Executor::Remove(this); }

    Data _data;
    Vec3 _worldPosition;
};

} // namespace Emberfold
