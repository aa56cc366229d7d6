/*
 * Paints a box either as a layered panel or as a fitted sprite; SetSprite makes the switch to a
 * picture, even with an empty sprite. PaintPanel first works the fill and the sink into one body
 * shape, then derives shadow, lip, face and outline from it, painted in that order so that they
 * stay aligned. PaintPicture takes a region from the atlas, sizes a frame for it and lets the fill
 * cut the result.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

constexpr Color kShadow{0.13f, 0.1f, 0.22f, 0.3f};

int AxisOf(FillMethod method) {
    return method == FillMethod::Vertical ? 1 : 0;
}

/// The part of the rectangle that a straight fill covers.
Rect Filled(Rect rect, FillMethod method, float amount) {
    // Only the max edge moves, so a fill grows from the min edge.
    rect.max[AxisOf(method)] = rect.At(Vec2(amount))[AxisOf(method)];
    return rect;
}

} // namespace

Image& Image::SetSprite(Sprite sprite) {
    _isPicture = true;
    return Set(_sprite, std::move(sprite));
}

void Image::Paint(Painter& painter) {
    _isPicture ? PaintPicture(painter) : PaintPanel(painter, _color, 0);
}

void Image::PaintPanel(Painter& painter, Color color, float sink) {
    if (_fillAmount == 0) return;
    Shape body{.rect = LocalRect(), .radius = _skin.radius};
    if (_fillMethod == FillMethod::Radial) {
        body.sweep = _fillAmount;
    } else if (_fillAmount < 1) {
        // A bar keeps its round end; while it is shorter than that end, it is cut instead.
        const int axis = AxisOf(_fillMethod);
        const Vec2 size = body.rect.Size();
        // The shortest length that still holds both round corners, as a share of the bar. For a
        // 200 by 20 bar of radius 10 it is 0.1: a fill of 0.3 gives a rounded bar 60 long, while
        // 0.04 keeps a 20 long end and crops it to 8.
        const float least = std::min(2 * _skin.radius, std::min(size.x, size.y)) / std::max(size[axis], 1.f);
        if (_fillAmount < least) body.crop = Filled(body.rect, _fillMethod, _fillAmount);
        body.rect = Filled(body.rect, _fillMethod, std::max(_fillAmount, least));
    }
    // The top drops by the sink and the visible lip shrinks by as much, so the face moves without
    // changing height. With a lip of 8 and a sink of 3, the face's top falls by 3 and its bottom
    // sits 5 above the panel's instead of 8.
    body.rect.max.y -= sink;

    if (_skin.shadow > 0) {
        painter.Fill({.rect = body.rect.Moved({0, -_skin.shadow / 4}),
                      .radius = _skin.radius,
                      .color = kShadow.WithAlpha(kShadow.a * color.a),
                      .blur = _skin.shadow});
    }
    if (_skin.lip > 0) {
        Shape lip = body;
        lip.color = _skin.lipColor.value_or(color.Darker(0.24f));
        lip.rect.max.y -= _skin.lip - sink;
        painter.Fill(lip);
    }

    Shape face = body;
    face.rect.min.y += _skin.lip - sink;
    face.color = color;
    face.topColor = color.Lighter(_skin.sheen);
    face.blur = _skin.blur;
    face.border = _skin.ring;
    if (color.a > 0) painter.Fill(face);

    if (_skin.outline > 0) {
        // The outline reuses the whole body and comes last, so it runs around face and lip
        // together.
        body.color = _skin.outlineColor;
        body.border = _skin.outline;
        painter.Fill(body);
    }
}

void Image::PaintPicture(Painter& painter) {
    const Rect rect = LocalRect();
    if (!_sprite || rect.IsEmpty()) return;
    const Vec2 room = rect.Size();
    // A picture that covers the box reaches beyond it, by how much is not known until it has been drawn.
    const float reach = std::max(room.x, room.y) * (_fit == Fit::Cover ? 1.25f : 1);
    const Atlas::Region picture = Atlas::Current().Find(_sprite, reach * painter.SteadyScale());
    if (picture.size.x <= 0 || picture.size.y <= 0) return;

    const Vec2 ratio = room / picture.size;
    // A 100 by 50 picture in a 200 by 200 box has ratios 2 and 4: Contain gives 200 by 100, Cover
    // 400 by 200 and Stretch 200 by 200.
    const Vec2 size = _fit == Fit::Stretch ? room
                      : _fit == Fit::Cover ? picture.size * std::max(ratio.x, ratio.y)
                                           : picture.size * std::min(ratio.x, ratio.y);
    const Rect frame{rect.Center() - size / 2.f, rect.Center() + size / 2.f};

    // The overhang of Cover is trimmed from the shape only. The frame keeps its full size, so the
    // picture is cut and not squeezed.
    Shape shape{.rect = frame.Intersection(rect), .radius = _skin.radius, .color = _color};
    if (_fillMethod == FillMethod::Radial) {
        shape.sweep = _fillAmount;
    } else {
        shape.crop = Filled(shape.rect, _fillMethod, _fillAmount);
    }
    painter.Fill(shape, picture, frame);
}

} // namespace engine::ui
