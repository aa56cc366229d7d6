#pragma once

#include "windows/lootbox/lootbox_window.h"

/// The set of the contest's prize-giving.
namespace stage {

/// What the script directs.
struct Cast {
    Ref<Chest> chest;
    /// The host's.
    AnimationContainer bow, cheer;
};

Cast Build(SceneObject& root, SceneObject& camera);

} // namespace stage
