#pragma once

#include "minigame/ui/chests/lootbox_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class Gate;
class GateOpened;

/// Shows what a gate gives, and lets the player through a broken one.
class GateWindow final : public FeatureWindow<GateWindow> {
public:
    Ref<LootboxUIUnit> _lootboxUI;
    Ref<ui::Text> _oderdsPorfit, _dragonsDiscount, _dragonsSpawnTime, _dragonsLimit;
    Ref<SceneObject> _readyRoot, _dontReadyRoot, _readyButHaveUnactiveCastlesRoot;
    /// Inside `_readyRoot`, which alone keeps it from a player who may not pass.
    Ref<ui::Button> _activate;

    void Init(Gate& gate);
    void Init(GateOpened& gate);

private:
    void Show(LootboxType lootbox, bool ready, Vec3 position);
};

} // namespace Emberfold
