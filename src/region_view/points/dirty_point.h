#pragma once

#include "foundation/input/tapper.h"
#include "region_view/grid.h"
#include "state/coordinates/building_coordinate.h"

/// A cell next to the player's land that they may clear. Its object stands on the cell's corner.
class DirtyPoint : public Component, public Core::UX::ITappable {
public:
    float _height = 5;

    void Init(const BuildingCoordinate& coordinate, std::function<void(Ref<DirtyPoint>)> onTapped) {
        _position = coordinate;
        _onTapped = std::move(onTapped);
        Node().SetPosition(RegionGrid::CornerOf(coordinate.AbsoluteCentred, _height));
    }

    const BuildingCoordinate& Position() const { return _position; }
    void Tap() override { _onTapped(this); }

private:
    BuildingCoordinate _position;
    std::function<void(Ref<DirtyPoint>)> _onTapped;
};
