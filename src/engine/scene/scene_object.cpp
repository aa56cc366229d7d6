/*
 * Keeps the scene tree, its activity flags and its transforms consistent. The list an object sits
 * in, its parent's children or the stage's roots, owns it through a shared pointer, while the
 * parent link is a plain pointer. Activity spreads down at once, but world matrices are only
 * marked stale and rebuilt when read. A local position is the layout's home plus an offset, so
 * reads and writes of it settle the layout first.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/stage.h"

namespace engine {
namespace {

// Dividing (6, 5, 8) by (2, 0, 4) gives (3, 0, 2), so a flattened axis yields no infinity or NaN.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _name(std::move(name)),
      _parent(parent),
      _layer(parent ? parent->_layer : 0),
      _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent) {
    if (parent && !parent->Exists()) ThrowMissingObject();
    const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name), parent));
    // From here the list owns the object, which keeps the returned reference valid.
    object->Siblings().push_back(object);
    return *object;
}

SceneObject& SceneObject::Create(std::string name) {
    return Make(std::move(name), nullptr);
}

SceneObject& SceneObject::AddChild(std::string name) {
    return Make(std::move(name), this);
}

void SceneObject::SetLayer(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    InvalidateParentLayout();
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is set before any hook runs, so that a hook sees the whole subtree as it now is.
    std::vector<std::shared_ptr<Component>> affected;
    const auto spread = [&](auto& self, SceneObject& object) -> void {
        const bool active = object._active && (!object._parent || object._parent->_activeInHierarchy);
        // An unchanged flag ends the descent, as nothing below can change either: a child switched
        // off itself stays inactive when its parent is shown, and so does its whole branch.
        if (std::exchange(object._activeInHierarchy, active) == active) return;
        for (const auto& component : object._components) {
            if (!active) component->StopAllRoutines();
            affected.push_back(component);
        }
        for (const auto& child : object._children) self(self, *child);
    };
    spread(spread, *this);
    // The list shares ownership, so a component stays valid even if an earlier hook removes it. If
    // a hook toggled the object back, RefreshLiveness finds the current state and calls nothing
    // twice.
    for (const auto& component : affected) component->RefreshLiveness();
}

void SceneObject::Destroy() {
    Stage::Current().DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    Seconds(seconds).Then(Weakly(this, &SceneObject::Destroy));
}

void SceneObject::DestroyImmediate() {
    Stage::Current().DestroyNow({this}, {});
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Stage::Current()._roots;
}

std::shared_ptr<SceneObject> SceneObject::Unlink() {
    auto self = Share(*this);
    // Siblings and the layout call both go through _parent, so it is cleared only after them. The
    // shared pointer taken first keeps the object alive once the list lets go.
    std::erase(Siblings(), self);
    InvalidateParentLayout();
    _parent = nullptr;
    return self;
}

std::vector<std::shared_ptr<SceneObject>> SceneObject::UnlinkAll(const std::vector<SceneObject*>& objects) {
    std::vector<std::shared_ptr<SceneObject>> unlinked;
    std::unordered_set<const SceneObject*> leaving;
    std::vector<std::vector<std::shared_ptr<SceneObject>>*> lists;
    for (SceneObject* object : objects) {
        // An object named twice is unlinked once.
        if (!leaving.insert(object).second) continue;
        unlinked.push_back(Share(*object));
        // Ten children of one parent add one list, not ten. The list may lie inside another
        // leaving object, which the shared pointers in unlinked keep alive.
        if (std::ranges::find(lists, &object->Siblings()) == lists.end()) lists.push_back(&object->Siblings());
    }
    for (auto* list : lists) std::erase_if(*list, [&](const auto& sibling) { return leaving.contains(sibling.get()); });
    for (const auto& object : unlinked) {
        object->InvalidateParentLayout();
        object->_parent = nullptr;
    }
    return unlinked;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == _parent) return;
    if (!Exists() || (parent && !parent->Exists())) ThrowMissingObject();
    // This also rejects the object itself as parent, since IsWithin counts it.
    if (parent && parent->IsWithin(*this)) throw InvalidOperationError("An object cannot become its own descendant");

    // World placement depends on the old ancestors, so it is read before Unlink.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    auto self = Unlink();
    _parent = parent;
    Siblings().push_back(std::move(self));
    InvalidateParentLayout();
    // Even with the same local values the world matrix differs under a new parent.
    MarkMoved();
    if (keepWorldPlacement) {
        SetPosition(position).SetRotation(rotation);
        // World scale 6 under a parent of scale 3 becomes local scale 2; an axis the parent
        // flattens becomes 0.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    // Comes last, so enable and disable hooks see the new parent and final placement.
    RefreshActivity();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        // A match deep below the first child wins over the second child itself.
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!Exists()) ThrowMissingObject();
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Rotating shifts only the siblings between the two places. In A B C D, moving A to index 2
    // gives B C A D, and moving D to index 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    InvalidateParentLayout();
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    if (!Exists()) ThrowMissingObject();
    component->_node = this;
    _components.push_back(component);
    if (auto* layout = dynamic_cast<ILayout*>(component.get())) SetLayout(layout);
    // Outside a template the create hook runs at once, so the node, component list and layout must
    // already be set.
    Stage::Current().QueueCreate(component);
}

void SceneObject::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    // The starting object's own components are visited even when it is inactive; the search filter
    // applies only to children.
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) {
        if (child->_active || search == Search::IncludeInactive) child->VisitComponents(search, visit);
    }
}

Vec3 SceneObject::LocalPosition() const {
    if (_layout) _layout->Settle();
    return Vec3(_home, 0) + _offset;
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    // A stale home would give a wrong offset. With home (10, 20), setting (15, 20, 0) stores
    // offset (5, 0, 0); if the layout later moves home to (40, 20), the position becomes (45, 20,
    // 0).
    if (_layout) _layout->Settle();
    SetOffset(position - Vec3(_home, 0));
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
    return *this;
}

Vec3 SceneObject::WorldScale() const {
    if (_layout && !_parent) _layout->Settle();
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    if (_layout) _layout->Settle();
    // The climb through the parents uses cached matrices and settles no layout of theirs.
    return CachedLocalToWorld();
}

const Mat4& SceneObject::CachedLocalToWorld() const {
    // Rebuilding also rebuilds stale ancestors, so an object with a clear flag has no marked
    // ancestor. MarkMoved relies on this to stop early.
    if (std::exchange(_moved, false)) {
        const Mat4 local = Compose(Vec3(_home, 0) + _offset, _rotation, _scale);
        _localToWorld = _parent ? _parent->CachedLocalToWorld() * local : local;
    }
    return _localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes the transform from the outside in: parents, position, rotation, scale. For an
    // unturned root at x 10 with scale 2, world x 14 becomes 4, then 2.
    const Vec3 unturned = glm::inverse(_rotation) * (inParent - LocalPosition());
    return DivideOrZero(unturned, _scale);
}

void SceneObject::SetLayout(ILayout* layout) {
    if (layout && _layout) throw InvalidOperationError("\"" + _name + "\" already has a box; give this one a child");
    _layout = layout;
    InvalidateParentLayout();
}

void SceneObject::SetHome(Vec2 home) {
    // An equal value leaves the subtree's cached matrices valid.
    if (std::exchange(_home, home) != home) MarkMoved();
}

void SceneObject::SetOffset(Vec3 offset) {
    if (std::exchange(_offset, offset) != offset) MarkMoved();
}

void SceneObject::InvalidateParentLayout() const {
    if (_parent && _parent->_layout) _parent->_layout->Invalidate();
}

void SceneObject::MarkMoved() {
    // Below a moved object everything is already marked.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

} // namespace engine
