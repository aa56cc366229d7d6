#pragma once

#include "engine/prelude.h"
#include "engine/ui/box.h"

namespace Emberfold {

/// A place on the canvas, in screen pixels, that may follow something.
class Point {
public:
    virtual ~Point() = default;

    /// Empty once what it follows is gone.
    virtual std::optional<Vec3> GetCanvasPosition() const = 0;
    /// The last position that was known.
    Vec3 Position() const { return _previousValue = GetCanvasPosition().value_or(_previousValue); }

private:
    mutable Vec3 _previousValue;
};
using PointPtr = std::shared_ptr<const Point>;

/// An object of the world, as the main camera sees it.
class TransformPoint final : public Point {
public:
    explicit TransformPoint(Ref<const SceneObject> transform) : _transform(std::move(transform)) {}
    std::optional<Vec3> GetCanvasPosition() const override;

private:
    Ref<const SceneObject> _transform;
};

/// The middle of a widget.
class RectTransformPoint final : public Point {
public:
    explicit RectTransformPoint(Ref<ui::Box> transform) : _transform(std::move(transform)) {}
    std::optional<Vec3> GetCanvasPosition() const override;

private:
    Ref<ui::Box> _transform;
};

class Vector3Point final : public Point {
public:
    explicit Vector3Point(Vec3 point) : _point(point) {}
    std::optional<Vec3> GetCanvasPosition() const override { return _point; }

private:
    Vec3 _point;
};

namespace PointExtentions {
Vec3 GetBeziePoint(const std::vector<PointPtr>& points, float t);
}

} // namespace Emberfold
