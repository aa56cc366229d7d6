#pragma once

/// How much work goes into the picture of the world. The UI is always drawn in full.
namespace engine::Quality {

constexpr int kLevelCount = 5;

struct Settings {
    /// The share of the screen's resolution at which the world is drawn.
    float renderScale;
    /// Samples a pixel; more than one smooths edges.
    int samples;
    /// Above 1, detailed meshes are kept for longer.
    float lodBias;
    /// The share of the particles asked for that are made.
    float particles;
};

/// From 0, the fastest, to 4.
int Level();
/// Clamped.
void SetLevel(int level);
const Settings& Current();

} // namespace engine::Quality
