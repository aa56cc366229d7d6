#pragma once

#include "foundation/hooks/platform_focus_component.h"
#include "foundation/reactive/event.h"

/// The engine's frame and focus hooks as events, for services that are not components.
class EngineEventsProvider : public PlatformFocusComponent {
public:
    /// Raised in every frame, without allocating, so that what listens each frame may cost nothing.
    Signal<>& Updated() { return _updated; }
    const IEvent<>& LateUpdated() const { return _lateUpdated; }
    /// Raised after one of the two below.
    const IEvent<bool>& ApplicationFocusChanged() const { return _focusChanged; }
    const IEvent<>& ApplicationFocusLosted() const { return _focusLosted; }
    const IEvent<>& ApplicationFocusResumed() const { return _focusResumed; }

private:
    void OnUpdate() override { _updated(); }
    void OnLateUpdate() override { _lateUpdated.Emit(); }

    void OnFocusChanged(bool focus) override {
        (focus ? _focusResumed : _focusLosted).Emit();
        _focusChanged.Update(focus);
    }

    Signal<> _updated;
    Event<> _lateUpdated;
    Event<bool> _focusChanged;
    Event<> _focusLosted;
    Event<> _focusResumed;
};
