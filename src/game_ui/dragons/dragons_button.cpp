/*
 * Drives a HUD tile that opens the Emberfold scene, offers a prize or counts down to the next
 * claim. Each status from DragonsSaveManager goes through OnStatusChanged, which picks the state,
 * and SetState applies it to the widgets. While the tile is disabled, OnUpdate runs the countdown,
 * and Press acts on the last state set.
 */
#include "game_ui/dragons/dragons_button.h"

#include "foundation/timing/time_utils.h"
#include "game_ui/dragons/dragons_reward_window.h"
#include "windows/framework/windows_manager.h"

void DragonsButton::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<DragonsSaveManager> save,
                              Ref<ISceneLoader> sceneLoader, std::shared_ptr<WindowsManager> windows) {
    _windows = std::move(windows);
    _save = std::move(save);
    _sceneLoader = std::move(sceneLoader);
    _userId = login->Login().Current().UserId;

    const auto& status = _save->Status();
    _sub.Dispose();
    _sub = status.Subscribe(this, &DragonsButton::OnStatusChanged);
    // A status held for another player is ignored, and the tile stays disabled until a new one
    // arrives.
    if (status.Exists() && status.Current().UserId == _userId) {
        OnStatusChanged(status.Current());
    } else {
        SetState(State::Disabled);
    }
    // Another device may have taken castles or their prize since the status was read.
    _save->UpdateStatus().Detach();
}

void DragonsButton::OnStatusChanged(const DragonsSaveManager::RewardStatus& status) {
    _nextClaimMs = status.NextClaim;
    if (!status.Ready(TimeUtils::UnixNowMs())) return SetState(State::Disabled);
    // The level saved after the last claim goes into CanClaim, which decides between prize and
    // game.
    SetState(_save->CanClaim(_userId, _lastClaimedLevel->Value()) ? State::Reward : State::Game);
}

void DragonsButton::SetState(State state) {
    _state = state;
    _timerRoot->SetActive(state == State::Disabled);
    _rewardRoot->SetActive(state == State::Reward);
    _button->SetInteractable(state != State::Disabled);
}

void DragonsButton::OnUpdate() {
    // Without a claim time there is nothing to count down.
    if (_state != State::Disabled || !_nextClaimMs) return;
    const int64_t remaining = *_nextClaimMs - TimeUtils::UnixNowMs();
    // The text is rewritten only when the whole minutes change: 125'000 ms left gives 2, and that
    // holds until less than 120'000 ms remain.
    if (std::exchange(_minutes, remaining / 60'000) == remaining / 60'000) return;
    _time->SetText(engine::FormatDuration(remaining, "hh':'mm"));
    if (remaining >= 0) return;
    OnStatusChanged(_save->Status().Current());
    // That status was read before its claim time, so it cannot tell whether a castle waits.
    _save->UpdateStatus().Detach();
}

void DragonsButton::Press() {
    Console::Info(_state ? ToText(*_state) : "");
    if (_state == State::Game) _sceneLoader->Load(SceneType::Emberfold);
    if (_state == State::Reward) {
        _windows->GetOrSpawn<DragonsRewardWindow>()->Init([save = _save, level = _lastClaimedLevel, userId = _userId] {
            level->SetValue(save->CurrentLevel(userId));
        });
    }
}
