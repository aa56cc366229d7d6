#pragma once

#include "engine/prelude.h"

/// Does nothing: a component for trying templates and searches out.
class TestScript : public Component {};
