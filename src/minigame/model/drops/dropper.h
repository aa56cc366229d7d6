#pragma once

#include "minigame/model/board/cell_object.h"

namespace Emberfold {

class Destructable;

/// Rolls for a drop when its piece is broken.
class Dropper final : public CellObjectComponent {
public:
    struct Unit {
        float Weight = 1;
        /// Empty for no drop.
        std::optional<ContentType> Drop;
    };

    Ref<Destructable> _destructable;
    std::vector<Unit> _units;
    /// Left out, the drop faces as the piece did.
    std::optional<Angle> _predefineSpawnAngle;

    void Spawn();

private:
    void OnCreate() override;
};

} // namespace Emberfold
