#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Something drawn onto the screen as a whole: a camera's view or a canvas.
class IDrawPass {
public:
    virtual ~IDrawPass() = default;

    /// Higher orders draw over lower ones; equal ones in the order they were added. Canvases keep to 16 bits, so a
    /// camera below that range is behind all of them.
    virtual int DrawOrder() const = 0;
    /// Called with the screen bound and its viewport set; leaves them so, and sets whatever other state it needs.
    virtual void Draw() = 0;
};

/// Draws the screen. Frames are drawn only when somebody looks, so no game logic may depend on drawing.
namespace Frame {

struct Statistics {
    int draws = 0;
    int triangles = 0;
};

void Add(Ref<IDrawPass> pass);
void Remove(Ref<IDrawPass> pass);
/// Bottom first.
const std::vector<Ref<IDrawPass>>& Passes();

/// These two need a Display.
void Draw();
Bitmap Capture();

/// Of the frame being drawn, or else the last one. Passes add to it.
Statistics& Counters();

} // namespace Frame
} // namespace engine
