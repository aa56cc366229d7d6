#pragma once

#include "game_ui/steps/monologue_window.h"
#include "game_ui/steps/step_machine.h"
#include "windows/lootbox/reward_collection.h"

/// Has the host say some lines. The scene's monologue steps share one window.
class MonologueStep : public Step {
public:
    using Speech = MonologueWindow::Speech;

    /// Otherwise the window is only emptied, for the next step to use.
    bool _destroyWindow = true;

    Task<> Execute(CancellationToken token) final;

protected:
    virtual size_t SpeechesCount() const = 0;
    virtual Speech Get(size_t index) = 0;

private:
    void Construct(std::shared_ptr<WindowsManager> windows) { _windows = std::move(windows); }
    INJECT(Construct);

    void OnDestroy() override { Clear(); }
    void Clear();

    std::shared_ptr<WindowsManager> _windows;
    Ref<MonologueWindow> _window;
};

class SimpleMonologueStep final : public MonologueStep {
public:
    std::vector<Speech> _speeches;

private:
    size_t SpeechesCount() const override { return _speeches.size(); }
    Speech Get(size_t index) override { return _speeches.at(index); }
};

/// Announces the player's place and shows what it has won.
class CompetitionsPlaceMonologueStep final : public MonologueStep {
public:
    /// Its text takes the place as its argument.
    Speech _speech;
    Template<RewardCollection> _template;

    void Init(LootboxRewards rewards, int place);

private:
    size_t SpeechesCount() const override { return 1; }
    Speech Get(size_t index) override;
    Ref<SceneObject> Spawn(SceneObject& root) const;

    LootboxRewards _rewards;
    int _place = 0;
};
