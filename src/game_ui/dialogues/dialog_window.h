/*
 * Holds what a running dialogue needs: the templates for its pieces, the pieces now in use, and a
 * cancellation source that ends playback when the window is destroyed.
 */
#pragma once

#include "state/quests/model/dialog.h"
#include "windows/framework/window.h"

class BackgroundDisplay;
class ForkDisplay;

namespace Core::UI::Windows::Dialogs {

class SpeechDisplay;

/// Plays one dialogue, a tap a line, and closes.
class DialogWindow : public Window {
public:
    Template<SpeechDisplay> _speechTemplate;
    Template<ForkDisplay> _forkTemplate;
    Template<BackgroundDisplay> _backgroundTemplate;
    Ref<SceneObject> _spawnRoot;

    void Init(const Quests::Dialog& dialog);

private:
    void OnDestroy() override { Clear(); }
    void Clear();
    Task<> Play(Quests::Speeches elements, CancellationToken cancellation);
    Task<> Show(Quests::Speeches elements, CancellationToken cancellation);
    Task<> Show(Quests::Speech line, CancellationToken cancellation);
    Task<> Show(Quests::Fork fork, CancellationToken cancellation);

    // Replaced by every Clear, so a token serves one playback.
    CancellationSource _cancellationToken;
    // Null until first needed and again after Clear, so test it before use.
    Ref<SpeechDisplay> _currentSpeech;
    Ref<ForkDisplay> _currentFork;
    Ref<BackgroundDisplay> _currentBackground;
};

} // namespace Core::UI::Windows::Dialogs
