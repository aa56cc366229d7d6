#pragma once

#include "engine/prelude.h"

/// A component that is told when the application gains or loses focus.
class PlatformFocusComponent : public Component {
protected:
    virtual void OnFocusChanged(bool focus) = 0;

private:
    void OnApplicationFocus(bool focus) final {
        Console::Info(Format("Application focus changed: {0}", focus));
        OnFocusChanged(focus);
    }
};
