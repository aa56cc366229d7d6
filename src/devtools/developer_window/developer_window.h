#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/board/content_type.h"
#include "minigame/model/money/currency_type.h"
#include "minigame/ui/services/push_test.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold::UI::Windows {

/// Cheat buttons for the mini-game. No screen leads to it: spawn it where it is needed.
class DeveloperWindow final : public Window {
public:
    /// Swaps what the main camera sees for `_mask`, and back.
    struct CameraMaskFlipper {
        engine::LayerMask _mask = 0;
        engine::LayerMask _defaultMask = 0;
        bool _flipped = false;

        void Flip();
    };

    std::vector<Ref<ui::Button>> _exits;
    Template<ui::Button> _toClone;
    CameraMaskFlipper _cameraMaskFlipper;
    FixedNotification _notification;
    ContentType _dragon = ContentType::Dragon;

private:
    void OnCreate() override;
    void AddButton(const std::string& label, std::function<void()> action);
    static void Multiply(CurrencyType type);
    static void KillRender();
    void SpawnDragon() const;
};

} // namespace Emberfold::UI::Windows
