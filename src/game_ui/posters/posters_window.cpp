/*
 * Picks the poster for a loading screen and keeps it up while work runs. Time spent on the work
 * counts towards the least duration, and a skip button covers what remains.
 */
#include "game_ui/posters/posters_window.h"

#include "foundation/storage/prefs_data.h"
#include "foundation/timing/task_trigger.h"

std::optional<int> PickUnlikeLastTime(const std::string& prefsName, size_t count) {
    if (count == 0) return std::nullopt;
    PrefsData<int> previousIndex(prefsName, -1);
    int index = Random::Shared().Range(0, static_cast<int>(count));
    // With three posters and 2 shown last, a draw of 2 becomes 0. A single poster has no other to
    // move to and repeats.
    if (index == previousIndex.Value()) index = (index + 1) % static_cast<int>(count);
    previousIndex.SetValue(index);
    return index;
}

void PostersWindow::OnCreate() {
    const std::optional<int> shown = PickUnlikeLastTime("PostersWindowPosterIndex", _posters.size());
    for (int index = 0; const auto& poster : _posters) poster->SetActive(index++ == shown);
}

Task<> PostersWindow::HideAfter(std::vector<std::function<Task<>()>> sources) {
    _skipRoot->SetActive(false);
    // A fresh source goes in before the old one is cancelled, so the token taken next starts
    // uncancelled.
    std::exchange(_cancellationToken, {}).Cancel();
    const CancellationToken token = _cancellationToken.Token();
    const double start = Time::PreciseUnscaledNow();

    for (const auto& source : sources) co_await source();
    if (!Exists()) co_return;

    // A duration of 3 seconds after 1 second of work leaves about 2000 ms; work of 3 seconds or
    // more leaves no wait.
    if (const double remaining = _duration - (Time::PreciseUnscaledNow() - start); remaining > 0) {
        // Shared with the button's listener, which may still fire after this coroutine has ended.
        const auto skipped = std::make_shared<TaskTrigger<>>();
        _skipRoot->SetActive(true);
        _skip->SetListener(this, [skipped] { skipped->Set(); });
        co_await engine::WhenAny(Delay(CeilToInt<int64_t>(remaining * 1000), token), skipped->Wait(token));
    }
    // Cancellation also comes from the window's own destruction.
    if (Exists() && IsActiveAndEnabled() && !IsDestroying()) Close();
}
