/*
 * Compares the node with the last published point on each update, and stores a new point before
 * signalling it, so that listeners reading Position() agree.
 */
#include "minigame/model/camera/camera_goal.h"

#include "minigame/model/board/grid.h"

namespace Emberfold {

void CameraGoal::OnUpdate() {
    if (!SamePoint(Node().Position(), Position())) Publish();
}

void CameraGoal::Publish() {
    Global<Shared>().position = Node().Position();
    PositionChanged()(Position());
}

} // namespace Emberfold
