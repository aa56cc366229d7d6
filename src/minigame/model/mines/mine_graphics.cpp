/*
 * Shows or hides parts by their side of the node and gives the renderers the material of a card
 * type, on request or whenever a linked mine raises Updated.
 */
#include "minigame/model/mines/mine_graphics.h"

#include "minigame/model/mines/mine.h"

namespace Emberfold {

void MineGraphics::UpdateGfx(CardType order) {
    // With a direction of (0, 0, 1) and the node at z 5, a part at z 3 gives -2 and is shown,
    // while one at z 5 or beyond is hidden.
    for (const auto& part : _toCull)
        part->SetActive(glm::dot(part->Position() - Node().Position(), _cullDirection) < 0);

    const auto unit = std::ranges::find(_orderMaterials, order, &Unit::CardType);
    // An order without an entry leaves the materials as they were.
    if (unit == _orderMaterials.end()) return;
    for (const auto& renderer : _meshRenderers) renderer->_material = unit->Material;
}

void MineGraphics::UpdateGfx() {
    if (_mine) UpdateGfx(_mine->CardType());
}

void MineGraphics::OnEnable() {
    if (_mine) _mine->Updated.Add(this, [this] { UpdateGfx(); });
    // The signal tells of later changes, so the present order is applied here.
    UpdateGfx();
}

void MineGraphics::OnDisable() {
    if (_mine) _mine->Updated.Remove(this);
}

} // namespace Emberfold
