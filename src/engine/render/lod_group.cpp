/*
 * Ties renderers to their group and level, and picks a level by comparing the group's apparent
 * height with each threshold.
 */
#include "engine/render/lod_group.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"

namespace engine {

void LodGroup::SetLevels(std::vector<Level> levels) {
    const auto claim = [this](Ref<LodGroup> group) {
        for (size_t level = 0; level < _levels.size(); ++level) {
            for (const auto& renderer : _levels[level].renderers) {
                if (!renderer) continue;
                renderer->_lodGroup = group;
                renderer->_lodLevel = level;
            }
        }
    };
    // Releasing comes first, so a renderer in both old and new levels ends up claimed.
    claim(nullptr);
    _levels = std::move(levels);
    claim(this);
}

std::optional<size_t> LodGroup::LevelFor(const Camera& camera) const {
    const float distance = glm::distance(camera.Node().Position(), Node().TransformPoint(_center));
    const float share = _size * Node().WorldScale().y * Quality::Current().lodBias / camera.ViewHeightAt(distance);
    for (size_t level = 0; level < _levels.size(); ++level) {
        // The first match wins, so thresholds must descend. With 0.5 and 0.1, a share of 0.2 picks
        // level 1.
        if (share >= _levels[level].screenHeight) return level;
    }
    return std::nullopt;
}

} // namespace engine
