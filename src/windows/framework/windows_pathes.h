#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "windows/framework/window.h"

/// Tells where the template of each window class is.
class WindowsPathes {
public:
    struct Unit {
        std::type_index Type;
        std::string _path;
    };

    /// Every window that has a WindowTemplate.
    WindowsPathes();
    explicit WindowsPathes(std::vector<Unit> units) : _units(std::move(units)) {}

    static std::string PathOf(const std::type_info& window);

    const std::vector<Unit>& Units() const { return _units; }
    std::optional<Template<Window>> TryGetTemplate(std::type_index window) const;

private:
    std::vector<Unit> _units;
};

/// Makes a window class known to the manager. Define one beside the template's function:
///
///     const WindowTemplate<OkWindow> kOkWindow(BuildOkWindow);
template <std::derived_from<Window> T>
struct WindowTemplate : engine::TemplateLibrary::Entry {
    explicit WindowTemplate(void (*build)(T&)) : Entry(WindowsPathes::PathOf(typeid(T)), Template<T>(build)) {}
};
