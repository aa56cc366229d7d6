#pragma once

#include "minigame/model/board/cell_object.h"

namespace Emberfold::Test {

/// For trying out footprints: the mouse carries any piece about, and the wheel turns it.
class Mover final : public Component {
private:
    void OnUpdate() override;

    Ref<CellObject> _held;
};

} // namespace Emberfold::Test
