#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Shows one of several sets of renderers, by how much of the screen's height the group fills.
class LodGroup final : public Component {
public:
    struct Level {
        /// The level is used down to this share of the screen's height.
        float screenHeight = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    /// The group's extent and middle, in its object's space.
    float _size = 1;
    Vec3 _center;

    /// Most detailed first.
    const std::vector<Level>& Levels() const { return _levels; }
    void SetLevels(std::vector<Level> levels);
    /// None when the group is too small for the last level.
    std::optional<size_t> LevelFor(const Camera& camera) const;

private:
    std::vector<Level> _levels;
};

} // namespace engine
