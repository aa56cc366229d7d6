#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// What every Template is underneath, whatever its component's type.
class AnyTemplate {
public:
    AnyTemplate() = default;
    AnyTemplate(const std::type_info& type, void (*throwRoot)(), std::function<Component&(SceneObject&)> build)
        : _type(&type), _throwRoot(throwRoot), _build(std::move(build)) {}

    explicit operator bool() const { return _build != nullptr; }
    /// The exact class of the component at the root.
    const std::type_info& Type() const { return *_type; }
    /// Whether the component at the root is a `U`: of that class, or of one that derives from it.
    template <class U>
    bool Makes() const {
        // A handler for U* takes a thrown pointer to any class that publicly derives from U, which is the one
        // question about a class's bases that the language answers without an instance.
        if (!_throwRoot) return false;
        try {
            _throwRoot();
        } catch (const U*) {
            return true;
        } catch (...) {
        }
        return false;
    }
    /// Where instances go when the caller names no parent. May be empty.
    const Ref<SceneObject>& Home() const { return _home; }

    /// `place` positions the root before any hook runs. Throws when the template is empty.
    Component& Build(SceneObject* parent, const std::function<void(SceneObject&)>& place = {}) const;

protected:
    const std::type_info* _type = &typeid(void);
    void (*_throwRoot)() = nullptr;
    std::function<Component&(SceneObject&)> _build;
    Ref<SceneObject> _home;
};

/// A recipe for a subtree: an object named after `T` that carries a `T`, and a function that fills in the rest.
/// Instantiating runs the function again. It may only build: hooks and services come afterwards.
template <class T>
class Template : public AnyTemplate {
public:
    Template() = default;

    template <std::invocable<T&> Fill>
    Template(Fill fill)
        : AnyTemplate(
              typeid(T), [] { throw static_cast<const T*>(nullptr); },
              [fill = std::move(fill)](SceneObject& root) -> Component& {
                  T& component = root.Add<T>();
                  fill(component);
                  return component;
              }) {}

    /// With the object under which instances go.
    template <std::invocable<T&> Fill>
    Template(SceneObject& home, Fill fill) : Template(std::move(fill)) {
        _home = home;
    }

    template <std::derived_from<T> Derived>
    Template(const Template<Derived>& other) : AnyTemplate(other) {}

    /// Using it throws std::bad_cast unless the root is a `T`.
    static Template From(const AnyTemplate& other) {
        Template result;
        static_cast<AnyTemplate&>(result) = other;
        return result;
    }

    /// Under its home, or as a root.
    Ref<T> Instantiate() const { return Instantiate(_home.Get()); }
    Ref<T> Instantiate(SceneObject& parent) const { return Instantiate(&parent); }
    Ref<T> Instantiate(SceneObject* parent) const { return dynamic_cast<T&>(Build(parent)); }

    /// At a world position and rotation.
    Ref<T> Instantiate(Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) const {
        return dynamic_cast<T&>(
            Build(parent, [&](SceneObject& root) { root.SetPosition(position).SetRotation(rotation); }));
    }
};

/// Templates by path, such as "Windows/OkWindow".
namespace TemplateLibrary {

/// Lists a template when the program starts: define one as a constant beside the template's function.
struct Entry {
    Entry(std::string path, AnyTemplate recipe);
};

/// Throws when nothing has this path.
const AnyTemplate& Load(std::string_view path);
/// Every path in the folder and below, sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace TemplateLibrary
} // namespace engine
