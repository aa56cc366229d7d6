#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

/// A burst of dots on the screen, which fly apart and fade.
class Sparks : public ui::Chain<Sparks, ui::Box> {
public:
    float _burstCount = 6;
    float _reach = 90;
    float _seconds = 0.4f;
    Color _color;

    /// Replaces the burst that is in the air.
    void EmitBurst();
    void Paint(ui::Painter& painter) override;

private:
    std::vector<Vec2> _goals;
    float _start = 0;
};
