/*
 * Shows a step's speeches one by one, awaiting each until its display ends, then closes or empties
 * the window. Subclasses supply the number of lines and the lines themselves.
 */
#include "game_ui/steps/monologue_step.h"

#include "windows/framework/windows_manager.h"

Task<> MonologueStep::Execute(CancellationToken token) {
    if (token.IsCancelled()) co_return;
    _window = _windows->GetOrSpawn<MonologueWindow>();
    // Asked before each line, since the window can be closed or disabled, or the token cancelled,
    // while the last one was showing.
    const auto goesOn = [&] {
        return !token.IsCancelled() && _window && _window->IsActiveAndEnabled() && !_window->IsDestroying();
    };
    for (size_t i = 0; i < SpeechesCount() && goesOn(); ++i) co_await _window->Display(Get(i), token);
    Clear();
}

void MonologueStep::Clear() {
    // Taking the reference out first makes a repeated call, such as OnDestroy after Execute, do
    // nothing.
    const auto window = std::exchange(_window, nullptr);
    if (!window || window->IsDestroying()) return;
    _destroyWindow ? window->Close() : window->Clear();
}

void CompetitionsPlaceMonologueStep::Init(LootboxRewards rewards, int place) {
    _rewards = std::move(rewards);
    _place = place;
}

MonologueStep::Speech CompetitionsPlaceMonologueStep::Get(size_t) {
    Speech speech = _speech;
    speech.Args = {_place};
    // The window's layout places the content, so the position is not needed.
    speech.ContentSpawn = [this](Vec3, SceneObject& root) { return Spawn(root); };
    return speech;
}

Ref<SceneObject> CompetitionsPlaceMonologueStep::Spawn(SceneObject& root) const {
    const auto collection = _template.Instantiate(root);
    collection->Display(_rewards);
    return collection->Node();
}
