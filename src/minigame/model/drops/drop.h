#pragma once

#include "minigame/model/board/cell_object.h"

namespace Emberfold {

/// What a broken piece leaves behind.
class Drop : public CellObjectComponent {
public:
    /// With the level of the piece that was broken.
    virtual void Init(int level) = 0;
};

} // namespace Emberfold
