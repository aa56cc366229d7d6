#pragma once

#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// Leads to the store's crystals.
class NoCrystalsWindow final : public FeatureWindow<NoCrystalsWindow> {
public:
    Ref<ui::Button> _goToStore;

    /// The callback clears the way to the store, and may be empty.
    void Init(std::function<void()> onStoreGoing) { _onStoreGoing = std::move(onStoreGoing); }

private:
    void OnEnable() override { _goToStore->SetListener(this, &NoCrystalsWindow::GoToStore); }
    void GoToStore();

    std::function<void()> _onStoreGoing;
};

/// Takes the crystals, or else opens the no-crystals window with the callback and returns false.
[[nodiscard]] bool PayCrystals(const BigInteger& price, std::function<void()> onStoreGoing = nullptr);

} // namespace Emberfold
