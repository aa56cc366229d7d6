#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"

/// A button that can be asked whether it is being held.
class TouchCatcher : public ui::Button {
public:
    bool IsDown() const { return IsPressed(); }
};
