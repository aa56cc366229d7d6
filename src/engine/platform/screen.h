#pragma once

#include "engine/core/math.h"

/// The drawing surface in pixels, with the origin at its lower left.
namespace engine::Screen {

Vec2 Size();
int Width();
int Height();
/// The part that no notch or system bar covers: on the desktop, all of it.
Rect SafeArea();

/// For the window, and for tests that have none.
void Resize(Vec2i pixels);

} // namespace engine::Screen
