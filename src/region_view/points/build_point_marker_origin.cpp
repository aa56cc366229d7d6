/*
 * Init starts an endless routine that picks a point, waits until the marker needs another, then
 * waits for the camera to rest before picking again. The observer supplies the camera's side of
 * this: rest, visibility and the spot looked at. The node is moved onto the chosen point, so
 * comparing the two positions tells whether the marker still stands where it should.
 */
#include "region_view/points/build_point_marker_origin.h"

#include "region_view/camera/camera_facade.h"
#include "region_view/markers/build_point_marker.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/points/build_points.h"

namespace {

// The small tolerance keeps rounding noise from counting as movement.
bool Coincide(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-5f;
}

} // namespace

void BuildPointMarkerOrigin::CameraObserver::Init(std::shared_ptr<ICamera> camera) {
    _camera = std::move(camera);
    _previousPosition = _camera->Location().Position;
}

void BuildPointMarkerOrigin::CameraObserver::Update() {
    if (!_camera || Coincide(_camera->Location().Position, _previousPosition)) return;
    _previousPosition = _camera->Location().Position;
    _lastMoveTime = Time::Now();
}

bool BuildPointMarkerOrigin::CameraObserver::OutOfView(const engine::Bounds& bounds) const {
    return !_camera || !_camera->IsObjectVisible(bounds);
}

bool BuildPointMarkerOrigin::CameraObserver::Sees(Vec3 point) const {
    return _camera && ICameraExtentions::IsPointVisible(*_camera, point);
}

Vec3 BuildPointMarkerOrigin::CameraObserver::CalculateLookPoint() const {
    if (!_camera) return {};
    const TransformLocation eye = _camera->Location();
    const Vec3 forward = eye.Forward();
    // Follows the view axis to the plane y = 0. From (0, 10, 0) along (0.6, -0.8, 0) the factor is
    // 10 / -0.8 = -12.5, which gives (7.5, 0, 0). A nearly level axis would divide by almost zero,
    // so the eye's own position stands in.
    return std::abs(forward.y) < 1e-6f ? eye.Position : eye.Position - forward * (eye.Position.y / forward.y);
}

void BuildPointMarkerOrigin::Construct(Ref<MarkersManager> markers) {
    _markers = std::move(markers);
    _markers->Register(this);
}

void BuildPointMarkerOrigin::Init(std::shared_ptr<ICamera> camera, Ref<BuildPoints> builder) {
    _observer.Init(std::move(camera));
    _builder = std::move(builder);
    _process.Start(Process(), *this);
}

bool BuildPointMarkerOrigin::BuildPointChanged() const {
    // Having no point counts as a change too, which hides the marker and asks for a new point.
    return !_buildPoint || !Coincide(_buildPoint->Node().Position(), Node().Position());
}

Routine BuildPointMarkerOrigin::Process() {
    while (true) {
        if (NeedsNewPoint()) RecalculateBuildPoint();
        co_await Until([this] { return NeedsNewPoint(); });
        // The observer is updated only here and not during the wait above. A camera that moved in
        // the meantime is noticed on the first update, and its rest is counted from then: noticed
        // at second 9 with an offset of 2, it rests after second 11.
        for (_observer.Update(); !_observer.Rests(); _observer.Update()) co_await NextFrame();
    }
}

void BuildPointMarkerOrigin::RecalculateBuildPoint() {
    _buildPoint = _builder->GetClosest(_observer.CalculateLookPoint(), [this](const BuildPoint& point) {
        return point.PlayerOwner() && point.Ready() && _observer.Sees(point.Coordinate().GetWorldBuildingPosition());
    });
    // When no point qualifies the node stays put, and the empty reference keeps the marker from
    // showing.
    if (!_buildPoint || !BuildPointChanged()) return;
    Node().SetPosition(_buildPoint->Node().Position());
    if (_currentMarker) _currentMarker->Show();
}

void BuildPointMarkerOrigin::Tap() {
    if (_buildPoint) _buildPoint->Tap();
}

Ref<UI::Markers::Marker> BuildPointMarkerOrigin::InstantiateMarker(Vec3 position, SceneObject& parent) {
    // Kept so that RecalculateBuildPoint can show the marker again after a move.
    return _currentMarker = _template.Instantiate(position, {}, &parent)->Init(*this);
}

void BuildPointMarkerOrigin::OnDestroy() {
    if (_markers) _markers->Unregister(this);
}
