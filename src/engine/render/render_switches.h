#pragma once

namespace engine {

/// Lets a developer see the world without parts of its shading. It lives in Global.
struct RenderSwitches {
    /// The see-through patches of models: shadows and glows.
    bool shadows = true;
    bool sunlight = true;
};

} // namespace engine
