#pragma once

#include "minigame/model/board/grid.h"

namespace Emberfold {

/// What an aim would do to the cells of its pattern.
struct SpellAim {
    /// The cells that hold something to hit, and the rest.
    GridPoints Avalable, Blocked;
    /// The spell can be cast from there at all.
    bool CanAttack = false;

    bool Hits() const { return CanAttack && !Avalable.empty(); }
};

/// Draws the spell's aim on the board.
class SpellAimGraphics final : public Component {
public:
    class MarkerGroup {
    public:
        Template<Component> _template;

        void Place(const GridPoints& cells);
        void SetActive(bool active);

    private:
        std::vector<Ref<Component>> _markers;
    };

    Ref<SceneObject> _worldAim;
    MarkerGroup _avalable, _dontAvalable, _cannotAttack;

    void Enable() { Show(true); }
    void Disable() { Show(false); }
    void UpdateGraphics(Vec3 aimPoint, const SpellAim& aim);

private:
    void Show(bool shown);
};

} // namespace Emberfold
