/*
 * Lays reusable markers over the cells of an aim, one group for each state a cell can be in, and
 * shows or hides them together with the aim object.
 */
#include "minigame/model/spell/spell_aim_graphics.h"

namespace Emberfold {

// Markers are never removed: after five cells, a call with three reuses three and hides two.
void SpellAimGraphics::MarkerGroup::Place(const GridPoints& cells) {
    while (_markers.size() < cells.size()) _markers.push_back(_template.Instantiate());
    for (size_t i = 0; i < _markers.size(); ++i) {
        _markers[i]->SetActive(i < cells.size());
        if (i < cells.size()) _markers[i]->Node().SetPosition(GridToWorld(cells[i]));
    }
}

void SpellAimGraphics::MarkerGroup::SetActive(bool active) {
    for (const auto& marker : _markers) marker->SetActive(active);
}

void SpellAimGraphics::UpdateGraphics(Vec3 aimPoint, const SpellAim& aim) {
    _worldAim->SetPosition(aimPoint);
    _avalable.Place(aim.Avalable);
    // Blocked cells go to one of these two groups; the empty list hides the other's markers.
    _dontAvalable.Place(aim.CanAttack ? aim.Blocked : GridPoints());
    _cannotAttack.Place(aim.CanAttack ? GridPoints() : aim.Blocked);
}

void SpellAimGraphics::Show(bool shown) {
    _worldAim->SetActive(shown);
    for (MarkerGroup* group : {&_avalable, &_dontAvalable, &_cannotAttack}) group->SetActive(shown);
}

} // namespace Emberfold
