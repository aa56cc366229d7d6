#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/ui/audio/sound_type.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

/// An egg that arrives in an arc. It holds its cell from the start.
class FlyableEgg : public CellObjectComponent {
public:
    Ref<SceneObject> _gfx;
    float _duration = 1;
    float _height = 10;
    /// Euler angles, on top of the direction of flight.
    Vec3 _rotation;
    ParticleEffectType _startEffect{}, _endEffect{}, _onTap{};
    SoundType _startSound{}, _endSound{}, _onTapSound{};

    void Fly(Vec3 start);

protected:
    /// Bursts and leaves the board.
    void Crack();
    /// Puts a dragon where the egg was.
    void Hatch(int level);

private:
    Routine Flight(Vec3 start);

    RoutineHandle _process;
};

} // namespace Emberfold
