/*
 * Moves an egg's graphic along an arc to its cell, and offers derived eggs the steps for bursting
 * and hatching. Only the graphic flies; the piece itself stays on its cell. Flight is a routine
 * that advances once a frame and ends with the graphic at rest.
 */
#include "minigame/model/eggs/flyable_egg.h"

#include "minigame/model/board/board.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

void FlyableEgg::Fly(Vec3 start) {
    // Two flights at once would both move the same graphic.
    _process.Stop();
    _process = StartRoutine(Flight(start));
}

void FlyableEgg::Crack() {
    ParticleEffect::Play(_onTap, Node().Position());
    AudioPlayer::PlayInCamera(_onTapSound);
    Board::Instance()->DestroyObject(Piece());
}

void FlyableEgg::Hatch(int level) {
    Board::Instance()->SpawnObject<Digger>(BoardOrigin(), Angle::Forward, ContentType::Dragon,
                                           [&](Digger& dragon) { dragon.SetLevel(level); });
}

Routine FlyableEgg::Flight(Vec3 start) {
    ParticleEffect::Play(_startEffect, start);
    AudioPlayer::PlayInCamera(_startSound);

    // Taken from the parent, since the graphic itself is about to move.
    const Vec3 end = _gfx->Parent()->Position();
    const std::vector arc{start, (start + end) / 2.f + engine::kUp * _height, end};
    // A point slightly before the start gives the first frame a direction; from the start itself
    // it would be zero.
    Vec3 previous = Vector3Extentions::GetBezieBoint(arc, -0.1f);
    // Each frame shows the time counted before it, then counts its own.
    for (float elapsed = 0; elapsed < _duration; co_await NextFrame()) {
        const Vec3 point = Vector3Extentions::GetBezieBoint(arc, elapsed / _duration);
        _gfx->SetPosition(point).SetRotation(engine::LookRotation(point - previous) * Euler(_rotation));
        previous = point;
        elapsed += Time::Delta();
    }

    // The last frame shows a point short of the end, so the graphic is set exactly in place and
    // its flight rotation cleared.
    _gfx->SetPosition(end).SetLocalRotation({});
    ParticleEffect::Play(_endEffect, end);
    AudioPlayer::PlayInCamera(_endSound);
}

} // namespace Emberfold
