#include "foundation/objects/geometry_extentions.h"

#include "engine/ui/box.h"

using engine::Vec3;

Vec3 RectExtentions::GetCenter(engine::ui::Box& box) {
    const Vec3 center(box.LocalRect().Center(), 0);
    return box.Node().TransformPoint(center);
}

Vec3 Vector3Extentions::GetBezieBoint(std::vector<Vec3> points, float time) {
    for (; points.size() > 1; points.pop_back()) {
        for (size_t index = 0; index + 1 < points.size(); ++index) {
            points[index] = engine::LerpUnclamped(points[index], points[index + 1], time);
        }
    }
    return points.at(0);
}
