#pragma once

#include "kit/kit.h"
#include "windows/framework/window.h"
#include "windows/popups/pop_up_motion.h"

namespace dress {

struct PopUpParts {
    /// Everything around the bubble: the window closes on it. Named "Backdrop".
    ui::Button& outside;
    /// A column on paper.
    ui::Image& body;
    PopUpMotion& motion;
};

/// A bubble that points at something in the region.
PopUpParts PopUp(Window& window, float width);

} // namespace dress
