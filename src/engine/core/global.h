#pragma once

#include <utility>

namespace engine {

namespace detail {
void OnRunEnd(void (*release)());
/// Frees every global, newest first.
void ReleaseGlobals();
} // namespace detail

/// The one `T` of this run, made on first use and freed with the Runtime. All mutable static state lives here, so
/// that a test can launch the game again in the same process and find it fresh.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::OnRunEnd([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

} // namespace engine
