/*
 * Keeps one shared registry: a table of window templates keyed by exact class, and the list of
 * open windows in the order they were spawned. Spawn finds a template by type, instantiates it,
 * lists it and starts its show animation; Close takes it off the list and then lets the hide
 * animation play out before the node goes. The queries go through Live, which first drops entries
 * that have become empty.
 */
#include "minigame/ui/windows/window.h"

#include "engine/core/type_name.h"

namespace Emberfold::UI {
namespace {

constexpr std::string_view kPath = "Windows";
constexpr std::string_view kFolder = "Emberfold/Windows";

struct Registry {
    Registry() {
        std::map<std::type_index, std::string> paths;
        for (const std::string& path : engine::TemplateLibrary::List(kFolder)) {
            const auto& recipe = engine::TemplateLibrary::Load(path);
            // try_emplace keeps the first template of a class, so a second one is reported with
            // both paths and otherwise ignored.
            if (templates.try_emplace(recipe.Type(), Template<Window>::From(recipe)).second) {
                paths[recipe.Type()] = path;
            } else {
                Console::Error(Format("There are two templates of {0} in {1}: {2} and {3}",
                                      engine::FullTypeName(recipe.Type()), kPath, paths[recipe.Type()], path));
            }
        }
    }

    std::map<std::type_index, Template<Window>> templates;
    /// A scene change empties entries without telling.
    std::vector<Ref<Window>> spawnedWindows;
    std::optional<int> lastOverlapedFrame;
};

} // namespace

Ref<Window> Window::Spawn(const std::type_info& type) {
    Registry& registry = Global<Registry>();
    if (Contains(type)) {
        Console::Error(Format("Already contains {0}", engine::FullTypeName(type)));
        return nullptr;
    }
    if (!registry.templates.contains(type)) {
        Console::Error(Format("There is no window {0} in {1}", engine::FullTypeName(type), kPath));
        return nullptr;
    }

    const Ref<Window> window = registry.templates.at(type).Instantiate();
    registry.spawnedWindows.push_back(window);
    window->_windowAnimator = window->Node().Get<WindowAnimator>();
    if (window->_windowAnimator) window->_windowAnimator->Show();
    window->_spawnTime = Time::PreciseNow();
    return window;
}

bool Window::Contains(std::type_index type) {
    return std::ranges::any_of(Live(), [&](const Ref<Window>& live) {
        // typeid of a reference gives the window's dynamic class, so an open subclass does not
        // count as its base here.
        const Window& window = *live;
        return type == typeid(window);
    });
}

bool Window::ContainsAll(const Types& types) {
    return std::ranges::all_of(types, [](std::type_index type) { return Contains(type); });
}

bool Window::ScreenOverlaped() {
    return Global<Registry>().lastOverlapedFrame == Time::Frame() ||
           std::ranges::any_of(Live(), [](const auto& window) { return window->_screenOverlap; });
}

bool Window::ScreenBlocked() {
    return std::ranges::any_of(Live(), [](const auto& window) { return window->GetScreenBlocked(); });
}

std::vector<Ref<Window>> Window::Live() {
    auto& windows = Global<Registry>().spawnedWindows;
    std::erase_if(windows, [](const auto& window) { return !window; });
    // A copy, so a caller can open or close windows while it walks the result.
    return windows;
}

std::string Window::PathOf(const std::type_info& type) {
    return std::string(kFolder) + "/" + engine::ShortTypeName(type);
}

void Window::Close(const Ref<Window>& window, const std::type_info& type) {
    if (!window) return Console::Warn(Format("Try to destroy dont extist window, {0}", engine::FullTypeName(type)));
    Registry& registry = Global<Registry>();
    if (window->_screenOverlap) registry.lastOverlapedFrame = Time::Frame();
    // Unlisted before the hide animation ends, so a new window of the same class can be spawned
    // meanwhile.
    std::erase(registry.spawnedWindows, window);

    if (const auto& animator = window->_windowAnimator) {
        animator->Hide();
        window->Node().DestroyAfter(animator->GetHideTime());
    } else {
        window->Node().Destroy();
    }
}

bool Window::GetScreenBlocked() const {
    // A window does not count as blocking until its show animation is over: with a show time of
    // 0.3 s, this is false at 0.2 s and true from 0.3 s on.
    return _screenBlock && (!_windowAnimator || Time::PreciseNow() - _spawnTime >= _windowAnimator->GetShowTime());
}

} // namespace Emberfold::UI
