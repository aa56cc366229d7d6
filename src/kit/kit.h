#pragma once

// The look of both games. A template composes these pieces and holds no colour or font size of its own.

#include "kit/buttons.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/layout.h"
#include "kit/panels.h"
#include "kit/texts.h"
