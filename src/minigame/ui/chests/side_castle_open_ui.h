#pragma once

#include "minigame/ui/chests/lootbox_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class Mine;
class MineContainer;

/// Shows a side castle's order and chest and, once it is conquered, raises its banner.
class SideCastleOpenUI final : public FeatureWindow<SideCastleOpenUI> {
public:
    Ref<ui::Text> _orderName;
    Ref<LootboxUIUnit> _lootboxUI;
    Ref<ui::Button> _open;
    Ref<SceneObject> _warningRoot, _readyToOpenRoot;

    void Init(MineContainer& castle);
    void Init(Mine& mine);
    ui::Button& Open() const { return *_open; }

private:
    void Show(CardSignature order, LootboxType lootbox, bool ready);
};

} // namespace Emberfold
