/*
 * Walks a dialogue's elements in order, reusing the background and speaker for as long as they
 * suit the next line. Play awaits the list overload of Show, where std::visit picks the overload
 * for a line or a fork; a chosen branch goes back into the list overload, so forks can nest. One
 * cancellation token runs through the whole chain.
 */
#include "game_ui/dialogues/dialog_window.h"

#include "foundation/objects/object_extentions.h"
#include "game_ui/dialogues/background_display.h"
#include "game_ui/dialogues/fork_display.h"
#include "game_ui/dialogues/speech_display.h"

namespace Core::UI::Windows::Dialogs {

void DialogWindow::Init(const Quests::Dialog& dialog) {
    Clear();
    Play(dialog.Speeches, _cancellationToken.Token()).Detach();
}

void DialogWindow::Clear() {
    // Swapping in a fresh source cancels the old playback and leaves Init a live token for the
    // next one.
    std::exchange(_cancellationToken, {}).Cancel();
    ObjectExtentions::TryDestroySceneObject(std::exchange(_currentFork, nullptr));
    ObjectExtentions::TryDestroySceneObject(std::exchange(_currentSpeech, nullptr));
    ObjectExtentions::TryDestroySceneObject(std::exchange(_currentBackground, nullptr));
}

Task<> DialogWindow::Play(Quests::Speeches elements, CancellationToken cancellation) {
    co_await Show(std::move(elements), cancellation);
    // A cancelled playback must not close the window, since Init may have started another dialogue
    // in it.
    if (!cancellation.IsCancelled()) Close();
}

Task<> DialogWindow::Show(Quests::Speeches elements, CancellationToken cancellation) {
    for (const Quests::ISpeech& element : elements.Collection()) {
        const Task<> shown = std::visit([&](const auto& kind) { return Show(kind, cancellation); }, element);
        co_await shown;
        if (cancellation.IsCancelled()) co_return;
    }
}

Task<> DialogWindow::Show(Quests::Speech line, CancellationToken cancellation) {
    if (!_currentBackground || !_currentBackground->Compatible(line)) {
        if (_currentBackground) _currentBackground->Hide();
        _currentBackground = _backgroundTemplate.Instantiate(*_spawnRoot)->Init(line);
        _currentBackground->Node().SetSiblingIndex(0);
    }
    // Lines by persons 3, 3 and 5 need two speakers: the second line reuses the first speaker, the
    // third replaces it.
    if (!_currentSpeech || !_currentSpeech->Compatible(line)) {
        if (_currentSpeech) _currentSpeech->Hide();
        _currentSpeech = _speechTemplate.Instantiate(*_spawnRoot);
    }
    return _currentSpeech->Display(line, cancellation);
}

Task<> DialogWindow::Show(Quests::Fork fork, CancellationToken cancellation) {
    // With nothing to tap, the player could never leave.
    if (fork.Branches().empty()) co_return;

    // With _currentSpeech empty, the branch's first line spawns a new speaker even for the same
    // person.
    if (const auto speaker = std::exchange(_currentSpeech, nullptr)) speaker->Hide();
    _currentFork = _forkTemplate.Instantiate(*_spawnRoot);
    const auto chosen = co_await _currentFork->Show(std::move(fork), cancellation);
    if (chosen) co_await Show(*chosen, cancellation);
}

} // namespace Core::UI::Windows::Dialogs
