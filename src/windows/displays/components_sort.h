#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/prelude.h"

/// Orders siblings on screen, the greatest first. Each key in turn sorts the whole list, so the last one rules.
namespace Core::UI::ComponentsSort {

template <class T>
using WeightComparer = std::function<int(T&)>;
/// Negative when the first is the lesser.
template <class T>
using Comparer = std::function<int(T&, T&)>;

/// The last of the list becomes the first sibling.
template <class T>
void SetSibling(const std::vector<Ref<T>>& ordered) {
    for (const Ref<T>& component : ordered) component->Node().SetSiblingIndex(0);
}

template <class T>
void SortSibling(std::vector<Ref<T>> components, const std::vector<Comparer<T>>& comparisons) {
    for (const auto& compare : comparisons) {
        std::ranges::stable_sort(components, [&](const Ref<T>& a, const Ref<T>& b) { return compare(*a, *b) < 0; });
    }
    SetSibling(components);
}

template <class T>
void SortSibling(std::vector<Ref<T>> components, const std::vector<WeightComparer<T>>& weights) {
    for (const auto& weigh : weights)
        std::ranges::stable_sort(components, {}, [&](const Ref<T>& a) { return weigh(*a); });
    SetSibling(components);
}

} // namespace Core::UI::ComponentsSort
