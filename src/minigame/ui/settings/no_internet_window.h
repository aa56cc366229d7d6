#pragma once

#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class NetworkStatus;

/// Its only way out is to enter the mini-game again.
class NoInternetWindow final : public UI::Window {
public:
    Ref<ui::Button> _reload;

private:
    void OnEnable() override;
};

/// Checks the connection whenever an ad or a purchase needs it.
class NoInternetWindowSpawner final : public Component {
public:
    Ref<NetworkStatus> _networkStatus;

    /// Does nothing while a check runs.
    void CheckConnection();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _checking = false;
};

} // namespace Emberfold
