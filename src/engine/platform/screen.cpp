/*
 * Holds one global surface size, 540 by 1200 until Resize, from which the other functions answer.
 */
#include "engine/platform/screen.h"

#include "engine/core/global.h"

namespace engine::Screen {
namespace {

struct Surface {
    Vec2i pixels{540, 1200};
};

} // namespace

Vec2 Size() {
    return Global<Surface>().pixels;
}

int Width() {
    return Global<Surface>().pixels.x;
}

int Height() {
    return Global<Surface>().pixels.y;
}

Rect SafeArea() {
    return {{0, 0}, Size()};
}

void Resize(Vec2i pixels) {
    // At least 1 a side, so a ratio of the sides stays finite.
    Global<Surface>().pixels = glm::max(pixels, 1);
}

} // namespace engine::Screen
