#pragma once

#include "engine/prelude.h"

/// Each passes over what no longer exists.
namespace ObjectExtentions {

void TryDestroy(const Ref<SceneObject>& object);
/// The component alone.
void TryDestroy(const Ref<Component>& component);
void TryDestroySceneObject(const Ref<Component>& component);

} // namespace ObjectExtentions

inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

namespace ComponentListExtentions {

/// Destroys the object of every entry that still exists, just after `beforeDestroy(T&)`, and empties the list.
template <class T, class Action>
void DestroyAll(std::vector<Ref<T>>& list, Action beforeDestroy) {
    for (const Ref<T>& entry : std::exchange(list, {})) {
        if (entry) std::invoke(beforeDestroy, *entry);
        ObjectExtentions::TryDestroySceneObject(entry);
    }
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& list) {
    DestroyAll(list, [](T&) {});
}

/// Instantiates the template under its home, and lists the clone.
template <class T>
Ref<T> Spawn(std::vector<Ref<T>>& list, const Template<T>& original, bool enableObject = true) {
    const Ref<T> clone = original.Instantiate();
    if (enableObject) clone->SetActive(true);
    list.push_back(clone);
    return clone;
}

} // namespace ComponentListExtentions

namespace ButtonExtentions {

/// ui::Button::SetListener for each button of a list.
template <std::ranges::range Buttons, class Receiver, class Action>
void SetListener(const Buttons& buttons, Receiver* receiver, Action action) {
    for (const auto& button : buttons) button->SetListener(receiver, action);
}

/// Replaces every handler of a click event by this one.
template <class Receiver, class Action>
void SetListener(Signal<>& click, Receiver* receiver, Action action) {
    click.Clear();
    click.Add(receiver, std::move(action));
}

} // namespace ButtonExtentions
