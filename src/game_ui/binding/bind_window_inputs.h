#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace Core::UI::Windows::Login {

class BindWindowEmailInput : public Component {
public:
    Ref<ui::InputField> _input;

    const std::string& Email() const { return _input->GetText(); }
    bool Empty() const { return Email().empty(); }
    bool Valid() const;
};

/// The PIN's field, and the countdown until another PIN may be asked for.
class BindWindowPinInput : public Component {
public:
    Ref<ui::InputField> _input;
    /// Covers the field until a PIN has been sent.
    Ref<SceneObject> _inputDimmer;
    size_t _minCharacters = 9;
    int _timerDuration = 30;
    Ref<ui::Text> _timer;
    std::vector<Ref<SceneObject>> _waitingRoots;
    Ref<SceneObject> _readyRoot;

    const std::string& Pin() const { return _input->GetText(); }
    bool Valid() const;
    void ShowTimer() { _showTime = Time::Now(); }

private:
    void OnUpdate() override;

    std::optional<float> _showTime;
};

} // namespace Core::UI::Windows::Login
