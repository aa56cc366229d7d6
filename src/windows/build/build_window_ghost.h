#pragma once

#include <functional>

#include "engine/render/material.h"
#include "foundation/input/dragger.h"
#include "region_view/buildings/building_gfx.h"
#include "server/records/building.h"

/// The see-through building of the placement mode. It glides to where it is told, and can be dragged.
class BuildWindowGhost : public Component, public IDraggable {
public:
    struct SmoothVector3 {
        float _smooth = 0.3f;
        Vec3 Current;

        void SetTarget(Vec3 target) { _target = target; }
        void Reset(Vec3 current) {
            Current = current;
            _velocity = {};
        }
        void Update() { Current = engine::SmoothDamp(Current, _target, _velocity, _smooth, Time::Delta()); }

    private:
        Vec3 _velocity, _target;
    };

    std::shared_ptr<engine::Material> _material;
    /// The second smooths the direction that it faces.
    SmoothVector3 _position, _rotation;
    /// World units a second at which the spot that was grabbed slides under the finger.
    float _dragOffsetDecreaseSpeed = 10;

    /// `onDragged` is told where a drag has ended.
    BuildWindowGhost& Init(const Building& building, std::function<void(Vec3)> onDragged);
    void SetPosition(Vec3 position, int rotation);

    void BeginDrag(const UXTouch& touch) override;
    void Drag(const UXTouch& touch) override;
    void EndDrag() override;

private:
    void OnUpdate() override;
    Vec3 ComputePoint(const UXTouch& touch) const;

    Ref<BuildingGfx> _gfx;
    bool _dragging = false;
    Vec3 _dragOffset;
    std::function<void(Vec3)> _onDragged;
};
