#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

// Layout works in canvas units. A box hugs its content unless it is given a size, and arranges its children:
//   Stack (the default)  on top of one another, each filling the box, or centred along an axis where it has a size;
//   Column               top down, each as wide as the box;
//   Row                  left to right, centred vertically;
//   Grid                 in rows of equal cells, which share out the width unless the grid gives them a size.
// Inactive children take no room. A child that is pinned, docked or fills leaves the flow and ignores the padding.
namespace engine::ui {

class Painter;

enum class Align { Stretch, Start, Center, End };
enum class Flow { Stack, Column, Row, Grid };

struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Sum() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

struct Style {
    static constexpr float kAuto = -1;

    Vec2 size{kAuto};
    Vec2 minSize{0};
    Vec2 maxSize{kInfinity};
    Vec2 pivot{0.5f};
    float grow = 0;
    bool shrinks = false;
    std::optional<Align> selfAlign;

    bool floating = false;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Edges margin;

    Flow flow = Flow::Stack;
    int columns = 1;
    /// Of a grid's cells; a side left at kAuto is shared out or measured as without it.
    Vec2 cellSize{kAuto};
    float gap = 0;
    Edges padding;
    std::optional<Align> childAlign;
    Align justify = Align::Start;

    bool clips = false;
    bool catchesTouches = false;
};

class Styled : public Component, public ILayout {
public:
    const Style& GetStyle() const { return _style; }
    Style& EditStyle() {
        Invalidate();
        return _style;
    }

protected:
    /// For a widget's constructor, which runs before there is an object to lay out.
    Style& InitialStyle() { return _style; }

private:
    Style _style;
};

/// The layout setters, each returning the widget as its own type so that a template can chain them.
template <class Self, class Base>
class Chain : public Base {
public:
    Self& Width(float width) { return Set(Edit().size.x, width); }
    Self& Height(float height) { return Set(Edit().size.y, height); }
    Self& Size(float width, float height) { return Set(Edit().size, Vec2(width, height)); }
    Self& Size(float side) { return Size(side, side); }
    Self& MinSize(float width, float height) { return Set(Edit().minSize, Vec2(width, height)); }
    Self& MaxWidth(float width) { return Set(Edit().maxSize.x, width); }
    Self& MaxHeight(float height) { return Set(Edit().maxSize.y, height); }
    /// Takes this share of the room that the other children of a row or column leave.
    Self& Grow(float weight = 1) { return Set(Edit().grow, weight); }
    /// Gives way when a row or column is too full. Texts and scroll views do, and so must the boxes around them.
    Self& Shrink() { return Set(Edit().shrinks, true); }
    /// Across the parent's flow; Start is left or top.
    Self& AlignSelf(Align align) { return Set(Edit().selfAlign, align); }
    /// The point that the object's position refers to, and that it turns and scales about.
    Self& Pivot(Vec2 pivot) { return Set(Edit().pivot, pivot); }

    /// Between these two points of the parent: stretched where they differ, else with its pivot on them.
    Self& Anchors(Vec2 min, Vec2 max, Edges margin = {}) {
        Style& style = Edit();
        style.anchorMin = min;
        style.anchorMax = max;
        style.margin = margin;
        return Set(style.floating, true);
    }
    Self& Fill(float inset = 0) { return Anchors({0, 0}, {1, 1}, {inset, inset, inset, inset}); }
    /// Puts this point of the box on the same point of the parent, then moves it by the offset (y up).
    Self& Pin(Vec2 point, Vec2 offset = {}) {
        this->Node().SetOffset(Vec3(offset, 0));
        return Anchors(point, point).Pivot(point);
    }
    Self& DockTop(float inset = 0) { return Anchors({0, 1}, {1, 1}, {inset, inset, inset, 0}).Pivot(anchor::kTop); }
    Self& DockBottom(float inset = 0) {
        return Anchors({0, 0}, {1, 0}, {inset, 0, inset, inset}).Pivot(anchor::kBottom);
    }

    Self& Row(float gap = 0) { return Arranged(Flow::Row, gap); }
    Self& Column(float gap = 0) { return Arranged(Flow::Column, gap); }
    Self& Grid(int columns, float gap = 0) { return Set(Edit().columns, columns).Arranged(Flow::Grid, gap); }
    Self& CellSize(Vec2 size) { return Set(Edit().cellSize, size); }
    Self& Padding(float all) { return Padding(all, all); }
    Self& Padding(float horizontal, float vertical) { return Padding({horizontal, vertical, horizontal, vertical}); }
    Self& Padding(Edges edges) { return Set(Edit().padding, edges); }
    /// Across the flow.
    Self& AlignChildren(Align align) { return Set(Edit().childAlign, align); }
    /// Along the flow; Stretch spreads the children apart.
    Self& Justify(Align align) { return Set(Edit().justify, align); }
    Self& Centered() { return AlignChildren(Align::Center).Justify(Align::Center); }

    /// Hides whatever of its children lies outside.
    Self& Clip() { return Set(Edit().clips, true); }
    /// A box that catches touches keeps them from everything under it, the world included.
    Self& CatchTouches(bool catches = true) { return Set(Edit().catchesTouches, catches); }
    /// Journeys find widgets by this name.
    Self& Named(std::string name) {
        this->Node().SetName(std::move(name));
        return Me();
    }
    Self& Hidden() {
        this->SetActive(false);
        return Me();
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

    template <class Field, class Value>
    Self& Set(Field& field, Value value) {
        field = std::move(value);
        return Me();
    }

private:
    Style& Edit() { return this->EditStyle(); }
    Self& Arranged(Flow flow, float gap) {
        Edit().gap = gap;
        return Set(Edit().flow, flow);
    }
};

/// The rectangle of a UI object, and the base of every widget. An object has at most one.
class Box : public Chain<Box, Styled> {
public:
    /// The object's box, if it has one.
    static Box* On(const SceneObject& object) { return static_cast<Box*>(object.Layout()); }

    /// A new last child object that carries a `T`.
    template <std::derived_from<Box> T = Box>
    T& Child() {
        return Node().AddChild().template Add<T>();
    }

    /// So that a box can stand wherever its object is wanted.
    operator SceneObject&() const { return Node(); }

    Vec2 ActualSize();
    /// Around the pivot, in the object's own units.
    Rect LocalRect();
    /// In screen pixels, around the four corners.
    Rect ScreenRect();
    bool ContainsScreenPoint(Vec2 point);

    /// How far game code has moved the box from where the layout puts it.
    Vec2 AnchoredPosition() const { return Node().Offset(); }
    void SetAnchoredPosition(Vec2 position) { Node().SetOffset(Vec3(position, 0)); }

    // Every box is also a group: these three apply to it and to everything below.
    float GroupAlpha() const { return _groupAlpha; }
    void SetGroupAlpha(float alpha) { _groupAlpha = alpha; }
    /// Controls in a group that is not interactable still catch touches, but ignore them.
    bool IsGroupInteractable() const { return _groupInteractable; }
    void SetGroupInteractable(bool interactable) { _groupInteractable = interactable; }
    /// Touches pass through a group that does not block them.
    bool GroupBlocksTouches() const { return _groupBlocksTouches; }
    void SetGroupBlocksTouches(bool blocks) { _groupBlocksTouches = blocks; }

    float PreferredWidth();
    float PreferredHeight(float width);

    void Invalidate() final;
    void Settle() final;

    /// Draws the box itself, under its children, while it is enabled.
    virtual void Paint(Painter&) {}
    /// How far the children are drawn from their places, as on a pressed button.
    virtual Vec2 ContentShift() const { return {}; }
    virtual bool IsCanvas() const { return false; }

protected:
    /// What the content needs, without the padding.
    virtual float MeasureWidth();
    virtual float MeasureHeight(float width);
    /// Lays out a box that has no box above it.
    virtual void SettleAsRoot();
    void Arrange(Vec2 size);

private:
    friend class Arranger;

    Vec2 _size;
    bool _dirty = true;
    std::optional<float> _preferredWidth;
    /// A width, and the height measured for it.
    std::optional<Vec2> _preferredHeight;

    float _groupAlpha = 1;
    bool _groupInteractable = true;
    bool _groupBlocksTouches = true;
};

/// Where a widget goes: any box, component or object. One that has no box yet is given a plain one.
class Parent {
public:
    Parent(SceneObject& object) : _box(Box::On(object) ? *Box::On(object) : object.Add<Box>()) {}
    template <std::derived_from<Component> T>
    Parent(T& component) : Parent(component.Node()) {}
    template <class T>
    Parent(const Ref<T>& target) : Parent(*target) {}

    Box* operator->() const { return &_box; }
    Box& operator*() const { return _box; }

private:
    Box& _box;
};

/// The box of a template's own root, to style it: `ui::BoxOf(tile).Column(12)`.
inline Box& BoxOf(Parent parent) {
    return *parent;
}

} // namespace engine::ui
