#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// Keeps the island under the board at the board's size and in the biome's colours, and the sea around it.
class BoardGround final : public Component {
public:
    Ref<engine::MeshRenderer> _island;
    Ref<engine::Camera> _camera;

private:
    void OnLateUpdate() override;

    std::optional<std::pair<Vec2i, BiomeType>> _shown;
};

} // namespace Emberfold
