#pragma once

#include "engine/ui/widgets.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/storage/cashed_prefs.h"
#include "state/account/login_manager.h"
#include "state/dragons/dragons_save_manager.h"

class WindowsManager;

/// The HUD's way into Emberfold, which turns into a prize when a castle has been taken and rests after a claim.
class DragonsButton : public Component {
public:
    enum class State { Game, Reward, Disabled };
    BOOST_DESCRIBE_NESTED_ENUM(State, Game, Reward, Disabled)

    Ref<ui::Button> _button;
    Ref<SceneObject> _timerRoot, _rewardRoot;
    Ref<ui::Text> _time;

private:
    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<DragonsSaveManager> save,
                   Ref<ISceneLoader> sceneLoader, std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);

    void OnCreate() override { _button->SetListener(this, &DragonsButton::Press); }
    void OnUpdate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void OnStatusChanged(const DragonsSaveManager::RewardStatus& status);
    void SetState(State state);
    void Press();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<DragonsSaveManager> _save;
    Ref<ISceneLoader> _sceneLoader;
    /// Shared with the reward window, whose claim may end after this HUD has gone.
    std::shared_ptr<CashedPrefs<int>> _lastClaimedLevel =
        std::make_shared<CashedPrefs<int>>("DragonsButton_lastClaimedLevel", -1);
    int _userId = 0;
    std::optional<State> _state;
    /// Empty until a status has arrived.
    std::optional<int64_t> _nextClaimMs;
    std::optional<int64_t> _minutes;
    Subscription _sub;
};
