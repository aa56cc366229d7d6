#pragma once

#include <typeindex>

#include "engine/prelude.h"
#include "windows/framework/animators/window_animator_alpha.h"
#include "windows/framework/animators/window_animator_scaler.h"

namespace Emberfold::UI {

using Common::Windows::WindowAnimator, Common::Windows::WindowAnimatorAlpha, Common::Windows::WindowAnimatorScaler;

/// A window of the mini-game and, in its static members, the registry of those that are open: at most one of each
/// class. Nothing is injected; whoever spawns a window calls its Init.
class Window : public Component {
public:
    using Types = std::vector<std::type_index>;

    /// Lists a window's template: `const Window::Entry<StoreWindow> kStore(BuildStoreWindow);`
    template <class T>
    struct Entry : engine::TemplateLibrary::Entry {
        explicit Entry(void (*build)(T&)) : engine::TemplateLibrary::Entry(PathOf(typeid(T)), Template<T>(build)) {}
    };

    /// Empty, after an error, when one is open already or the class has no template.
    template <std::derived_from<Window> T>
    static Ref<T> Spawn() {
        return Spawn(typeid(T)).template As<T>();
    }
    static Ref<Window> Spawn(const std::type_info& type);

    /// The oldest open window that is a `T`. One that is playing its hide animation is not open.
    template <class T>
    static Ref<T> Get() {
        for (const auto& window : Live()) {
            if (const Ref<T> found = window.template As<T>()) return found;
        }
        return nullptr;
    }

    /// Closes that window; warns when there is none.
    template <std::derived_from<Window> T>
    static void Destroy() {
        Close(Get<T>(), typeid(T));
    }
    template <std::derived_from<Window> T>
    static void DestroyIfOpen() {
        if (Get<T>()) Destroy<T>();
    }

    // These match the class exactly.
    static bool Contains(std::type_index type);
    static bool ContainsAll(const Types& types);
    static bool ContainsOnly(const Types& types) { return ContainsAll(types) && Live().size() == types.size(); }
    template <std::derived_from<Window> T>
    static bool Contains() {
        return Contains(typeid(T));
    }
    template <std::derived_from<Window>... Ts>
    static bool ContainsOnly() {
        return ContainsOnly({typeid(Ts)...});
    }

    /// Also for the rest of the frame in which such a window was closed, so that its tap misses the board.
    static bool ScreenOverlaped();
    static bool ScreenBlocked();
    /// Oldest first.
    static std::vector<Ref<Window>> Live();

    /// Keeps touches from the board.
    bool _screenOverlap = false;
    /// Hides the board completely, once it has been shown.
    bool _screenBlock = false;

private:
    static std::string PathOf(const std::type_info& type);
    static void Close(const Ref<Window>& window, const std::type_info& type);
    bool GetScreenBlocked() const;

    double _spawnTime = 0;
    Ref<WindowAnimator> _windowAnimator;
};

} // namespace Emberfold::UI
