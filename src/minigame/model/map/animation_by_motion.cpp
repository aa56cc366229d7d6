/*
 * Compares the node's position with the one stored at the last update and calls SetClip just when
 * standing turns to moving or back, so that a steady state leaves the clip alone.
 */
#include "minigame/model/map/animation_by_motion.h"

#include "minigame/model/board/grid.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {

void AnimationByMotion::OnStart() {
    _previousPosition = Node().Position();
    AnimationExtentions::SetClip(*_animation, _calm);
}

void AnimationByMotion::OnUpdate() {
    const Vec3 position = Node().Position();
    const bool walk = !SamePoint(position, std::exchange(_previousPosition, position));
    if (walk != std::exchange(_prevoiusWalk, walk))
        AnimationExtentions::SetClip(*_animation, walk ? _walk : _calm, _blend);
}

} // namespace Emberfold
