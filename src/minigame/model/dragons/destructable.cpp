/*
 * Holds a piece's health and level, and carries out its end: the blow that brings health to 0 or
 * below takes it off the board, plays its effect and sound, and raises Destroying before Changed.
 */
#include "minigame/model/dragons/destructable.h"

#include "minigame/model/board/board.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/damage_process.h"
#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

float Destructable::NormalizedHealth() const {
    return BigIntegerExtentions::Normalize(_data.Health, _data.MaxHealth);
}

bool Destructable::CanDamageAtPoint(Vec2i cell) const {
    // The footprint offsets are relative to the piece, so they are turned and moved with it before
    // the cell is compared.
    const GridPoints points = GridExtentions::GridPositionsFromRelatives(_damagablePoints, Node().Position(), Facing());
    return CanDamage() && std::ranges::count(points, cell) > 0;
}

void Destructable::TakeDamage(const BigInteger& damage) {
    if (_data.Destroyed) return;
    _data.Health -= damage;
    if (_data.Health <= 0) {
        Board::Instance()->DestroyObject(Piece());
        _data.Destroyed = true;
        if (_onDestroyEffect) ParticleEffect::Play(*_onDestroyEffect, Node());
        AudioPlayer::PlayInCamera(_onDestroySound);
        Destroying();
    }
    Changed();
}

void Destructable::SetLevel(int level) {
    // Set before the health, because SetHealth raises Changed and listeners may read the level.
    _data.Level = level;
    SetHealth(_statCatalog.GetHealth(level));
}

void Destructable::SetHealth(const BigInteger& health) {
    _data.Health = _data.MaxHealth = health;
    Changed();
}

void Destructable::SetData(const Json& data) {
    _data = FromJson<Data>(data);
    Changed();
}

void Destructable::OnDisable() {
    // Takes the piece's process off the clock, which would otherwise go on damaging a disabled
    // piece.
    DamageProcess::ClearDamagable(*this);
}

} // namespace Emberfold
