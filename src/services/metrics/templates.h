#pragma once

namespace engine {
class SceneObject;
}

namespace Core::Analytics {

/// Puts every metrics component, with its thresholds, on an object that the caller then has injected.
void AddMetrics(engine::SceneObject& object);

} // namespace Core::Analytics
