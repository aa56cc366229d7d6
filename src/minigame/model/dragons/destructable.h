#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/tables/stat_catalogs.h"
#include "minigame/ui/audio/sound_type.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

/// A piece that dragons can break. Health is in thousandths.
class Destructable final : public CellObjectComponent, public IDatable, public ILevelable {
public:
    struct Data {
        int Level = 0;
        BigInteger MaxHealth = Constants::UnitHealth;
        BigInteger Health = Constants::UnitHealth;
        bool Destroyed = false;
        JSON_FIELDS(Data, Level, MaxHealth, Health, Destroyed)
    };

    DestructableStatCatalog _statCatalog;
    /// The offsets of its footprint at which it can be hit.
    GridPoints _damagablePoints;
    std::optional<ParticleEffectType> _onDestroyEffect;
    SoundType _onDestroySound{};

    /// Health or level.
    Signal<> Changed;
    /// Raised once, when the piece has already left the board.
    Signal<> Destroying;

    const BigInteger& Health() const { return _data.Health; }
    const BigInteger& MaxHealth() const { return _data.MaxHealth; }
    float NormalizedHealth() const;
    bool CanDamage() const { return _data.Health > 0 && !_data.Destroyed; }
    bool CanDamageAtPoint(Vec2i cell) const;
    void TakeDamage(const BigInteger& damage);

    int GetLevel() const override { return _data.Level; }
    /// Both leave it whole; a level takes its health from the table.
    void SetLevel(int level) override;
    void SetHealth(const BigInteger& health);

    std::string_view GetType() const override { return "Destructable"; }
    Json GetJData() const override { return ToJson(_data); }
    void SetData(const Json& data) override;

private:
    void OnDisable() override;

    Data _data;
};

} // namespace Emberfold
