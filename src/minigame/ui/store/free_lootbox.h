#pragma once

#include "minigame/ui/chests/lootbox_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class StoreFreeLootbox;

/// Shows how many free chests wait, and how the next one is claimed.
struct FreeLootboxStock {
    Ref<SceneObject> _fullStack, _timer;
    Ref<ui::Text> _timerText;
    /// One of the three is shown.
    Ref<SceneObject> _freeRoot, _adRoot, _notReadyRoot;

    /// Cheap enough for every frame, which is how a returning chest is noticed.
    void Show(const StoreFreeLootbox& model) const;
};

/// The free chest's entry in the store.
class StoreFreeLootboxUI final : public Component {
public:
    Ref<ui::Text> _name;
    Ref<ui::Image> _image;
    FreeLootboxStock _stock;
    Ref<ui::Button> _claim;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Refresh();
};

/// Hands out the free chests. It stays open under each chest's opening.
class StoreFreeLootboxWindow final : public FeatureWindow<StoreFreeLootboxWindow> {
public:
    Ref<LootboxUIUnit> _lootboxUI;
    FreeLootboxStock _stock;
    Ref<ui::Button> _free, _ad;

    void Init(StoreFreeLootbox& freeLootbox);
    ui::Button& Free() const { return *_free; }

private:
    void OnUpdate() override;
    void Refresh();

    Ref<StoreFreeLootbox> _storeFreeLootbox;
};

} // namespace Emberfold
