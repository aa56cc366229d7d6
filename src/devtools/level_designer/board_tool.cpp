/*
 * Gives the board tools the grid cell under the mouse, the test for a click and the way to save.
 */
#include "devtools/level_designer/board_tool.h"

#include "engine/input/input.h"
#include "minigame/model/camera/main_camera.h"
#include "minigame/model/save/level.h"

namespace Emberfold {

std::optional<Vec2i> BoardTool::PointedCell() {
    const Vec2 mouse = engine::Input::MousePosition();
    if (!ui::Raycast(mouse).empty()) return std::nullopt;
    return WorldToGrid(MainCamera::GetWorldPosition({.position = mouse}));
}

bool BoardTool::Clicked() {
    // True over a panel too, so callers must first have a cell from PointedCell.
    return engine::Input::WasPressed(engine::MouseButton::Left);
}

void BoardTool::SaveBoard() {
    SaveLoadData::Level::Instance()->Save();
}

} // namespace Emberfold
