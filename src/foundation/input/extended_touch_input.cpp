/*
 * Reads the engine's touch list with a bounds check; with two touches, indices 0 and 1 are valid.
 */
#include "foundation/input/extended_touch_input.h"

#include <stdexcept>

int ExtendedTouchInput::TouchCount() {
    return static_cast<int>(engine::Input::Touches().size());
}

engine::Touch ExtendedTouchInput::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("There is no such touch");
    return engine::Input::Touches()[index];
}
