/*
 * Polls the mouse each frame: a press picks up the piece under the pointer, and while the button
 * is held the piece follows the pointer's cell.
 */
#include "minigame/model/input/test_mover.h"

#include "minigame/model/input/mergable_swiper.h"

namespace Emberfold::Test {

void Mover::OnUpdate() {
    namespace Input = engine::Input;
    const Touch pointer{.position = Input::MousePosition()};
    if (Input::WasPressed(engine::MouseButton::Left)) _held = ComponentUnder<CellObject>(pointer);
    if (!Input::IsHeld(engine::MouseButton::Left)) _held = nullptr;
    if (!_held) return;

    const CellConfiguration& place = _held->Configuration();
    // Only the wheel's sign counts, so a frame turns the piece by one Rotate at most.
    const Angle angle =
        Input::Wheel() == 0 ? place.Angle() : AngleExtentions::Rotate(place.Angle(), Input::Wheel() > 0);
    const Vec2i cell = WorldToGrid(MainCamera::GetWorldPosition(pointer));
    // Skips the move while neither cell nor angle has changed.
    if (cell != place.BoardOrigin() || angle != place.Angle()) Board::Instance()->MoveObject(*_held, cell, angle);
}

} // namespace Emberfold::Test
