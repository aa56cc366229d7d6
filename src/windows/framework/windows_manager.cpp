/*
 * Keeps the list of open windows and answers lookups and the overlap and blur checks from it.
 * Spawn finds the template, builds the window under a fresh root and injects it, and only then
 * lists it and starts its show animation. Destroy takes the window off the list before the hide
 * animation begins, so another of the same class can open while the old one is still leaving.
 */
#include "windows/framework/windows_manager.h"

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "foundation/di/container.h"
#include "windows/framework/window_root.h"

using engine::FullTypeName;

namespace {

// On a reference to a polymorphic object, typeid gives the most derived class, so a window held as
// a plain Window is still matched by its own type.
const std::type_info& ClassOf(const Window& window) {
    return typeid(window);
}

void WarnNotOpen(const std::type_info& type) {
    Log<WindowsManager>::Warn(Format("Try to destroy dont extist window, {0}", FullTypeName(type)));
}

} // namespace

WindowsManager::WindowsManager(Template<WindowRoot> rootTemplate, WindowsPathes pathes,
                               Ref<SceneObjectDIContainer> container)
    : _rootTemplate(std::move(rootTemplate)), _pathes(std::move(pathes)), _container(std::move(container)) {}

Ref<Window> WindowsManager::Spawn(const std::type_info& type) {
    if (_disposed) throw InvalidOperationError("Already disposed");
    if (Contains(type)) throw InvalidOperationError(Format("Already contains {0}", FullTypeName(type)));
    const auto windowTemplate = _pathes.TryGetTemplate(type);
    if (!windowTemplate) {
        throw InvalidOperationError(Format("There is no window {0} in {1}", FullTypeName(type), "Windows"));
    }

    const Ref<WindowRoot> root = _rootTemplate.Instantiate();
    Ref<Window> window;
    try {
        window = root->Spawn(*windowTemplate);
        // Done before the window is listed, so a throw here leaves the list as it was.
        _container->Inject(window->Node());
    } catch (...) {
        // Half a window would cover the screen with nobody to close it.
        root->Node().Destroy();
        throw;
    }
    // Entries emptied by outside destruction are dropped here so that they don't pile up; until
    // then the lookups skip them by testing for null.
    std::erase(_spawnedWindows, nullptr);
    _spawnedWindows.push_back(window);
    window->Init(*this);
    return window;
}

Ref<Window> WindowsManager::GetOrSpawn(const std::type_info& type) {
    const Ref<Window> open = Get(type);
    return open ? open : Spawn(type);
}

Ref<Window> WindowsManager::Get(const std::type_info& type) const {
    const auto found = std::ranges::find_if(_spawnedWindows, [&](const auto& w) { return w && ClassOf(*w) == type; });
    return found == _spawnedWindows.end() ? nullptr : *found;
}

std::vector<Ref<Window>> WindowsManager::OpenWindows() const {
    std::vector<Ref<Window>> open(_spawnedWindows.rbegin(), _spawnedWindows.rend());
    std::erase(open, nullptr);
    return open;
}

void WindowsManager::Destroy(const std::type_info& type) {
    const Ref<Window> window = Get(type);
    window ? Destroy(*window) : WarnNotOpen(type);
}

void WindowsManager::Destroy(Window& window) {
    // Erasing doubles as the test for being open: a second call during the hide animation finds
    // nothing to erase and only warns.
    if (!window.Exists() || std::erase(_spawnedWindows, Ref<Window>(window)) == 0) return WarnNotOpen(ClassOf(window));
    // Off the list, the window no longer counts in ScreenOverlapped, so the frame number has to
    // speak for it until the frame ends.
    if (window.ScreenOverlap()) _lastOverlapedFrame = Time::Frame();
    window.StartDestroing();
}

void WindowsManager::DestroyAll() {
    // OpenWindows returns a copy, so Destroy may shrink the real list during the loop.
    for (const auto& window : OpenWindows()) Destroy(*window);
    // Cuts short the hide animations just started, and also reaches windows that had been closing
    // before the call.
    for (const auto& window : engine::Scenes::FindAll<Window>()) window->Node().Root().Destroy();
}

bool WindowsManager::ScreenOverlapped() const {
    return _lastOverlapedFrame == Time::Frame() ||
           std::ranges::any_of(_spawnedWindows, [](const auto& window) { return window && window->ScreenOverlap(); });
}

bool WindowsManager::ScreenLocalOverlapped(Vec2 screenPoint) const {
    // The hit is often a part of the marked widget, such as a button of a strip.
    return std::ranges::any_of(ui::Raycast(screenPoint), [](const Ref<ui::Box>& hit) {
        return static_cast<bool>(hit->Node().GetInParents<ILocalOverlap>());
    });
}

bool WindowsManager::ScreenBlocked() const {
    return std::ranges::any_of(_spawnedWindows,
                               [](const auto& window) { return window && window->GetScreenBlocked(); });
}
