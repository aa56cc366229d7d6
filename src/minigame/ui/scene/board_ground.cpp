/*
 * Rebuilds the island's mesh and the sea's colour only when the board's size or the biome has
 * changed.
 */
#include "minigame/ui/scene/board_ground.h"

#include "minigame/model/board/board.h"
#include "minigame/ui/effects/biomes.h"
#include "minigame/ui/models/scenery.h"

namespace Emberfold {

void BoardGround::OnLateUpdate() {
    const std::pair wanted(Board::Instance()->Resolution(), BiomeSetter::Biome());
    // Nothing has been shown at first, so the first pass always builds.
    if (std::exchange(_shown, wanted) == wanted) return;

    const models::Land& land = models::Land::Of(wanted.second);
    kit::ShapeBuilder shape;
    if (wanted.first.y > 0) models::Island(shape, land, wanted.first);
    _island->_mesh = shape.Build();
    _camera->_clearColor = land.sea;
}

} // namespace Emberfold
