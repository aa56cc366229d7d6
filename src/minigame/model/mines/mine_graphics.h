#pragma once

#include "engine/render/mesh_renderer.h"
#include "minigame/model/cards/card_data.h"

namespace Emberfold {

class Mine;

/// Colours a bastion or side castle by its order.
class MineGraphics final : public Component {
public:
    struct Unit {
        Emberfold::CardType CardType{};
        std::shared_ptr<engine::Material> Material;
    };

    /// The bastion to follow, if any.
    Ref<Mine> _mine;
    std::vector<Ref<engine::MeshRenderer>> _meshRenderers;
    std::vector<Unit> _orderMaterials;
    /// Each is shown only while it lies on the near side along `_cullDirection`.
    std::vector<Ref<SceneObject>> _toCull;
    Vec3 _cullDirection = engine::kForward;

    void UpdateGfx(CardType order);
    void UpdateGfx();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Emberfold
