#pragma once

#include <functional>

#include "foundation/objects/animation_container.h"
#include "foundation/timing/task_trigger.h"
#include "windows/framework/window.h"

namespace Core::UI::Windows::Competitions {

/// One line of the contest's host.
struct Speech {
    std::string Name;
    /// Makes what is shown with the line, at a position and under a parent. May be empty.
    std::function<Ref<SceneObject>(Vec3, SceneObject&)> ContentSpawn;
    std::vector<engine::FormatArg> Args;
    std::string _localizationKey, _fallbackText;
    std::string _actionKey, _fallbackAction;

    std::string Text() const;
    /// The button's label.
    std::string ActionValue() const;
};

} // namespace Core::UI::Windows::Competitions

class MonologueWindow : public Window {
public:
    using Speech = Core::UI::Windows::Competitions::Speech;

    Ref<ui::Text> _name, _text, _buttonLabel;
    Ref<SceneObject> _contentRoot, _root;
    Ref<ui::Button> _next;
    AnimationContainer _animation;

    /// Ends on the player's tap, on cancellation, or when the window goes.
    Task<> Display(Speech speech, CancellationToken token);
    /// The name stays.
    void Clear();
    /// Puts the speech aside, or brings it back, without closing the window.
    void SetActive(bool active) { _root->SetActive(active); }

private:
    void OnDestroy() override { _trigger.Set(); }

    TaskTrigger<> _trigger;
};
