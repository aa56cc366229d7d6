#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "engine/ui/box.h"

/// A widget that draws a mesh, flat and in one colour, in its own units.
class CanvasMeshRenderer : public ui::Chain<CanvasMeshRenderer, ui::Box> {
public:
    std::shared_ptr<const engine::Mesh> Mesh;
    Color _color;
    Sprite _sprite;

    void Paint(ui::Painter& painter) override;
};
