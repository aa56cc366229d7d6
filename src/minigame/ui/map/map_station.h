#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets.h"
#include "minigame/model/map/map_castle.h"

namespace Emberfold {

/// Shows a station's state beyond its two looks: a castle that is still locked stands grey, the one being played has
/// a light around its pedestal, and the station's tag takes the state's colour.
class MapStationLook final : public Component {
public:
    Ref<MapCastle> _castle;
    Ref<engine::MeshRenderer> _intact;
    Ref<SceneObject> _beacon;
    Ref<ui::Image> _tag;
    Ref<ui::Text> _tagText;
    int _number = 0;

private:
    void OnCreate() override { _castle->StateChanged.Add(this, &MapStationLook::Show); }
    void Show(MapCastle::State state);
};

/// Keeps a widget over a point of the map, as the map's camera sees it.
class MapLabel final : public Component {
public:
    Ref<SceneObject> _goal;
    Ref<engine::Camera> _camera;

private:
    void OnLateUpdate() override;
};

} // namespace Emberfold
