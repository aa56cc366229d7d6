#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

enum class Search { ActiveOnly, IncludeInactive };

/// Whatever places an object by rules rather than by hand. The UI's boxes do.
class ILayout {
public:
    virtual ~ILayout() = default;
    /// Something that placement depends on has changed.
    virtual void Invalidate() = 0;
    /// Brings placement up to date, because somebody is about to read or set a position.
    virtual void Settle() = 0;
};

/// A node of the scene tree: a name, a transform, components and children.
class SceneObject final : public Object {
public:
    /// A new root object of the current scene.
    static SceneObject& Create(std::string name = {});
    SceneObject& AddChild(std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    /// Also for everything below. New children start on their parent's layer.
    void SetLayer(int layer);

    // ---- Life

    bool IsActiveSelf() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame; until then everything still exists.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Runs the hooks now. The memory still stays until the frame ends, so a handler may destroy its own object.
    void DestroyImmediate();
    /// The tree that holds this object survives scene loads.
    void KeepAcrossScenes() { Root()._persistent = true; }

    // ---- Tree

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Null makes it a root.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// The live list: copy it before a loop that adds, moves or immediately destroys children.
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }
    /// The first object below with this name.
    SceneObject* FindChild(std::string_view name) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped. Later siblings draw over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // ---- Components. `T` may be an interface in every search.

    /// Inside a template the hooks wait for the template's end; anywhere else they run at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest one above.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On this object and below, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        VisitComponents(search, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        const auto found = GetAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    /// The visitor must not change the tree.
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;

    // ---- Transform. Setters return the object, so that a template can chain them.

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    /// On a screen canvas, world positions are screen pixels.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // ---- For layouts

    ILayout* Layout() const { return _layout; }
    void SetLayout(ILayout* layout);
    /// Where the layout puts the object. Its local position is this plus an offset that belongs to game code, so
    /// that an animation and a layout never undo each other.
    void SetHome(Vec2 home);
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset);

private:
    friend class Stage;

    SceneObject(std::string name, SceneObject* parent);
    static SceneObject& Make(std::string name, SceneObject* parent);

    void Attach(const std::shared_ptr<Component>& component);
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    /// Takes the object out of its parent's list and hands over ownership.
    std::shared_ptr<SceneObject> Unlink();
    /// The same for many at once, with one pass through each list they leave, which keeps the others' order.
    static std::vector<std::shared_ptr<SceneObject>> UnlinkAll(const std::vector<SceneObject*>& objects);
    void RefreshActivity();
    void InvalidateParentLayout() const;
    void MarkMoved();
    const Mat4& CachedLocalToWorld() const;

    std::string _name;
    SceneObject* _parent;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    ILayout* _layout = nullptr;

    Vec2 _home;
    Vec3 _offset;
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld;
    mutable bool _moved = true;

    int _layer;
    bool _active = true;
    bool _activeInHierarchy;
    bool _persistent = false;
    bool _dying = false;
};

} // namespace engine
