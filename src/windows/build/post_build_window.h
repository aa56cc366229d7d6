#pragma once

#include <functional>

#include "foundation/objects/animation_container.h"
#include "foundation/timing/unit_routine.h"
#include "region_view/camera/camera_mover.h"
#include "server/records/building.h"
#include "state/coordinates/building_coordinate.h"
#include "windows/framework/window.h"

/// What the camera follows around a new building. Its clip animates `_location`.
class PostBuildCutscene : public Component, public ICameraLocationSource {
public:
    CameraLocation _location;
    AnimationContainer _container;

    std::optional<CameraLocation> Location() const override;
    void Go(Vec3 position, std::function<void()> onDone);

private:
    Routine Process(std::function<void()> onDone);

    UnitRoutine _process;
};

/// The camera's flight after building, with a button to skip it. The toast comes at the flight's end either way.
class PostBuildWindow : public Window {
public:
    Template<PostBuildCutscene> _template;
    Ref<ui::Button> _skip;

    void Init(const BuildingCoordinate& coordinate, const Building& building);

private:
    void Construct(Ref<Core::CameraMovement::CameraMover> camera, std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);

    void OnCreate() override;
    void Clear();

    Ref<Core::CameraMovement::CameraMover> _camera;
    std::shared_ptr<WindowsManager> _windows;
};
