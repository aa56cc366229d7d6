#pragma once

#include "engine/prelude.h"

namespace Common::Windows {

/// Plays a window in and out. It sits on the window's own object; either call replaces whatever is running.
class WindowAnimator : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float GetShowTime() const = 0;
    /// The window is destroyed this long after Hide.
    virtual float GetHideTime() const = 0;
};

} // namespace Common::Windows
