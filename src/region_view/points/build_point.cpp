/*
 * Follows one build cell and shows whose it is and whether it is still being cleared. Changes to
 * the cell arrive through OnChanged, while OnUpdate watches the clock, since the end of clearing
 * is a matter of time passing. When the cell is no longer free, the point hands it to the busy
 * callback and stops listening.
 */
#include "region_view/points/build_point.h"

#include "foundation/timing/time_utils.h"
#include "region_view/markers/dirty_point_marker.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/outline/territories.h"
#include "state/account/login_manager.h"

void BuildPoint::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<BuildingCoordinatesFunc> coordinates,
                           std::shared_ptr<DirtyPointMarker::Fabric> fabric, Ref<MarkersManager> markers) {
    _login = std::move(login);
    _coordinates = std::move(coordinates);
    _fabric = std::move(fabric);
    _markers = std::move(markers);
    _markers->Register(this);
}

void BuildPoint::Init(UnitPtr<BuildCell> cell, std::function<void(UnitPtr<BuildCell>)> onBusy,
                      std::function<void(Ref<BuildPoint>)> onTapped) {
    // Ends the subscription to the former cell, so that a point given a new one no longer hears
    // the old.
    _sub.Dispose();
    _cell = std::move(cell);
    _onBusy = std::move(onBusy);
    _onTapped = std::move(onTapped);
    _coordinate = _coordinates->Get(_cell->Current());
    Node().SetPosition(_coordinate.GetWorldBuildingPosition());
    _sub = _cell->Subscribe(this, &BuildPoint::OnChanged);
    // Applies the present state at once. It must follow the subscription: if the cell is already
    // taken, OnChanged disposes of it, and in the reverse order it would stay open.
    OnChanged(_cell->Current());
}

void BuildPoint::OnChanged(const BuildCell& cell) {
    _territory->Init(cell.ownerId);
    _ownedByPlayer = cell.ownerId == _login->Login().Current().UserId;
    _availableTime = cell.availableTime;
    UpdateSignature();
    _playerOwner->SetActive(_ownedByPlayer);
    if (cell.Free()) return;
    _onBusy(_cell);
    _sub.Dispose();
}

bool BuildPoint::Ready() const {
    // The comparison is strict and in Unix milliseconds: a cell available at 5000 is ready from
    // 5001.
    return _availableTime < TimeUtils::UnixNowMs();
}

void BuildPoint::SetSignature(bool signature) {
    _signature = signature;
    UpdateSignature();
}

void BuildPoint::UpdateSignature() {
    for (const auto& renderer : _renderers)
        renderer->_material = _signature && Ready() && _ownedByPlayer ? _signatured : _default;
}

void BuildPoint::OnUpdate() {
    const bool ready = Ready();
    // Starts empty, so the first frame always sets the effect; after that only a change of
    // readiness does.
    if (std::exchange(_ready, ready) == ready) return;
    _processEffect->SetActive(!ready);
    UpdateSignature();
}

bool BuildPoint::ShouldShow() const {
    return _cell && _ownedByPlayer && _cell->Current().Garbage(TimeUtils::UnixNowMs());
}

Ref<UI::Markers::Marker> BuildPoint::InstantiateMarker(Vec3, SceneObject& parent) {
    return _fabric->Instantiate(_marker, parent)->Init(_coordinate, _cell);
}

void BuildPoint::OnDestroy() {
    if (_markers) _markers->Unregister(this);
    _sub.Dispose();
}
