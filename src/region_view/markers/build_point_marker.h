#pragma once

#include "foundation/objects/animation_container.h"
#include "region_view/markers/marker.h"
#include "region_view/markers/marker_button.h"

class BuildPointMarkerOrigin;

/// "Build here".
class BuildPointMarker : public UI::Markers::Marker {
public:
    Ref<MarkerButton> _tap;
    AnimationContainer _show;
    /// Hidden until the clip shows it, so that the marker is not seen to jump.
    Ref<SceneObject> _forceDisable;

    BuildPointMarker& Init(BuildPointMarkerOrigin& origin);
    /// Plays its entrance, unless that is still playing.
    void Show();

private:
    float _lastShowTime = std::numeric_limits<float>::lowest();
};
