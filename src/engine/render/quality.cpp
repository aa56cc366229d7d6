/*
 * Holds a fixed table of settings and the chosen level, which is the index of the row that
 * `Current` returns.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"

namespace engine::Quality {
namespace {

constexpr std::array<Settings, kLevelCount> kLevels{{
    {.renderScale = 0.6f, .samples = 1, .lodBias = 0.4f, .particles = 0.3f},
    {.renderScale = 0.8f, .samples = 1, .lodBias = 0.6f, .particles = 0.5f},
    {.renderScale = 1, .samples = 1, .lodBias = 0.8f, .particles = 0.75f},
    {.renderScale = 1, .samples = 4, .lodBias = 1, .particles = 1},
    {.renderScale = 1.25f, .samples = 4, .lodBias = 2, .particles = 1},
}};

struct Chosen {
    int level = 3;
};

} // namespace

int Level() {
    return Global<Chosen>().level;
}

void SetLevel(int level) {
    // `Current` indexes the table unchecked and relies on this: -1 becomes 0, and 9 becomes 4.
    Global<Chosen>().level = std::clamp(level, 0, kLevelCount - 1);
}

const Settings& Current() {
    return kLevels[static_cast<size_t>(Level())];
}

} // namespace engine::Quality
