#pragma once

#include "minigame/model/lootboxes/lootbox_type.h"
#include "minigame/ui/markers/marker.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class GigaGate;
class GigaGateOpened;

/// Asks whether to head for the next castle, and stays while the final gate opens.
class GigaGateOpenedWindow final : public FeatureWindow<GigaGateOpenedWindow> {
public:
    Ref<ui::Text> _caslteNumber, _lootboxName;
    Ref<ui::Image> _lootboxGfx;
    Ref<SceneObject> _dontReadyRoot, _readyRoot;
    Ref<ui::Button> _open;

    void Init(GigaGate& gate);
    void Init(GigaGateOpened& gate);

    ui::Box& Button() const { return *_open; }
    const TapToken& TapCondition() const { return _tapCondition; }

private:
    void Show(LootboxType lootbox, bool canOpen);
    void Open(GigaGateOpened& gate);

    TapToken _tapCondition;
};

} // namespace Emberfold
