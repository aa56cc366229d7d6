#pragma once

#include "engine/input/input.h"

/// This frame's touches. The engine already holds them still for the length of a frame.
namespace ExtendedTouchInput {

int TouchCount();
/// Throws std::out_of_range unless the index is below TouchCount.
engine::Touch GetTouch(int index);

} // namespace ExtendedTouchInput
