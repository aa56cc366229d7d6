#pragma once

#include <limits>
#include <typeinfo>
#include <vector>

#include "windows/framework/window.h"
#include "windows/framework/windows_pathes.h"

class WindowRoot;

/// Marks a widget under which a touch must not move the map.
class ILocalOverlap {
public:
    virtual ~ILocalOverlap() = default;
};

class IWindowsManager {
public:
    virtual ~IWindowsManager() = default;

    virtual Ref<Window> GetOrSpawn(const std::type_info& type) = 0;
    template <std::derived_from<Window> T>
    Ref<T> GetOrSpawn() {
        return GetOrSpawn(typeid(T)).template As<T>();
    }
};

/// Opens and closes the main game's windows, at most one of each class. Classes match exactly: a subclass is another.
class WindowsManager final : public Object, public IWindowsManager, public IDisposable {
public:
    WindowsManager(Template<WindowRoot> rootTemplate, WindowsPathes pathes, Ref<SceneObjectDIContainer> container);

    /// Throws when a window of the class is open.
    template <std::derived_from<Window> T>
    Ref<T> Spawn() {
        return Spawn(typeid(T)).template As<T>();
    }
    Ref<Window> Spawn(const std::type_info& type);

    using IWindowsManager::GetOrSpawn;
    Ref<Window> GetOrSpawn(const std::type_info& type) override;

    /// Empty when none is open. A window that is still playing its hide animation is not open.
    template <std::derived_from<Window> T>
    Ref<T> Get() const {
        return Get(typeid(T)).template As<T>();
    }
    Ref<Window> Get(const std::type_info& type) const;
    /// The last opened first.
    std::vector<Ref<Window>> OpenWindows() const;

    template <std::derived_from<Window> T>
    bool Contains() const {
        return Contains(typeid(T));
    }
    bool Contains(const std::type_info& type) const { return static_cast<bool>(Get(type)); }
    template <std::derived_from<Window>... Ts>
    bool ContainsAll() const {
        return (Contains<Ts>() && ...);
    }
    template <std::derived_from<Window> T>
    bool ContainsOnly() const {
        return Contains<T>() && OpenWindows().size() == 1;
    }

    /// Closes through the hide animation; warns when the window is not open.
    template <std::derived_from<Window> T>
    void Destroy() {
        Destroy(typeid(T));
    }
    void Destroy(const std::type_info& type);
    void Destroy(Window& window);
    template <std::derived_from<Window> T>
    void DestroyIfOpen() {
        if (Contains<T>()) Destroy<T>();
    }
    /// Closes everything with no animation.
    void DestroyAll();

    /// Also for the rest of the frame in which an overlapping window was closed, so that its tap moves no camera.
    bool ScreenOverlapped() const;
    bool ScreenLocalOverlapped(Vec2 screenPoint) const;
    bool ScreenBlocked() const;

    /// Only spawning is refused afterwards.
    void Dispose() override { _disposed = true; }

private:
    /// In the order of opening. An entry is empty once its window has been destroyed by other means.
    using WindowCollection = std::vector<Ref<Window>>;

    WindowCollection _spawnedWindows;
    Template<WindowRoot> _rootTemplate;
    WindowsPathes _pathes;
    Ref<SceneObjectDIContainer> _container;
    int _lastOverlapedFrame = -1;
    bool _disposed = false;
};
