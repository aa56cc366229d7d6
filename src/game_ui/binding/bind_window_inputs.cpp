/*
 * Checks the address and the PIN as typed, and each update switches between the countdown and the
 * button.
 */
#include "game_ui/binding/bind_window_inputs.h"

#include "foundation/utility/string_extentions.h"

namespace Core::UI::Windows::Login {

bool BindWindowEmailInput::Valid() const {
    return StringExtentions::IsEmail(Email());
}

bool BindWindowPinInput::Valid() const {
    // Counts characters, not bytes. An empty PIN fails even with a minimum of zero.
    return !Pin().empty() && engine::DecodeUtf8(Pin()).size() >= _minCharacters;
}

void BindWindowPinInput::OnUpdate() {
    // Sent at 100 with a duration of 30, at 112 this leaves 18, shown as "00:18".
    const float remaining = _showTime ? *_showTime - Time::Now() + static_cast<float>(_timerDuration) : 0;
    _inputDimmer->SetActive(!_showTime);
    _readyRoot->SetActive(remaining <= 0);
    for (const auto& root : _waitingRoots) root->SetActive(remaining > 0);
    if (remaining > 0) _timer->SetText(engine::FormatDuration(TruncateToInt(remaining * 1000), "mm':'ss"));
}

} // namespace Core::UI::Windows::Login
