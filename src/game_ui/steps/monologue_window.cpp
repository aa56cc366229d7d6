/*
 * Fills the window with one speech, waits on a trigger and then removes the speech's content;
 * Speech itself turns its keys, fallbacks and arguments into text.
 */
#include "game_ui/steps/monologue_window.h"

#include "engine/platform/localization.h"

namespace Core::UI::Windows::Competitions {

std::string Speech::Text() const {
    const std::string text = engine::Localization::Translate(_localizationKey, _fallbackText);
    // Without arguments the translation is returned as it is, never formatted.
    return Args.empty() ? text : engine::FormatList(text, Args);
}

std::string Speech::ActionValue() const {
    return engine::Localization::Translate(_actionKey, _fallbackAction);
}

} // namespace Core::UI::Windows::Competitions

Task<> MonologueWindow::Display(Speech speech, CancellationToken token) {
    _trigger.Reset();
    _name->SetText(speech.Name);
    _text->SetText(speech.Text());
    _buttonLabel->SetText(speech.ActionValue());
    const Ref<SceneObject> content =
        speech.ContentSpawn ? speech.ContentSpawn(_contentRoot->Position(), *_contentRoot) : nullptr;
    _animation.Play();
    _next->SetListener(this, [this] { _trigger.Set(); });

    co_await _trigger.Wait(token);
    // Content belongs to one line, so it goes before the next is displayed; a speech without a
    // spawner has none.
    if (content) content->Destroy();
}

void MonologueWindow::Clear() {
    _text->SetText("");
    _buttonLabel->SetText("");
}
