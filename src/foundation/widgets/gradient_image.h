#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "foundation/widgets/mesh_builder_data.h"

/// An image whose own mesh, skin and picture alike, has a gradient multiplied into its colours.
class GradientImage : public ui::Chain<GradientImage, ui::Image> {
public:
    enum class CalculationMode { Axis, Radial };
    enum class ColorMode { Simple, Gradient };

    CalculationMode _calculationMode = CalculationMode::Axis;
    ColorMode _colorMode = ColorMode::Simple;
    /// In Simple mode these two are blended in linear light.
    Color _startColor;
    Color _endColor;
    engine::Gradient _gradient;
    /// Degrees: 0 runs from left to right, 90 from the bottom up.
    float _angle = 0;
    /// Colours are exact only at vertices, so a radial or many-coloured gradient needs 1 to 3 of these.
    int _subdivisions = 0;

    /// What Paint draws.
    ui::MeshBuilder BuildMesh(ui::Painter& painter);
    void Paint(ui::Painter& painter) override;

private:
    /// How far along the gradient a point lies, given from the centre. The middle where there is no extent.
    float AxisShare(Vec2 offset, Vec2 halfSize) const;
    static float RadialShare(Vec2 offset, Vec2 halfSize);
    engine::Color32 Evaluate(float t) const;
};
