/*
 * Maps window classes to the library paths of their templates. The constructor loads each listed
 * template to learn its class but keeps only the path, and TryGetTemplate loads it again on
 * demand. A template registered after the constructor has run is not in the table.
 */
#include "windows/framework/windows_pathes.h"

#include "engine/core/type_name.h"

namespace {

/// Apart from the mini-game's windows, which have a registry of their own.
constexpr std::string_view kFolder = "Quorvane/Windows";

} // namespace

WindowsPathes::WindowsPathes() {
    for (const std::string& path : engine::TemplateLibrary::List(kFolder)) {
        _units.push_back({engine::TemplateLibrary::Load(path).Type(), path});
    }
}

// WindowTemplate registers under this path, which is why the constructor's listing of the folder
// finds it.
std::string WindowsPathes::PathOf(const std::type_info& window) {
    return Format("{0}/{1}", kFolder, engine::FullTypeName(window));
}

std::optional<Template<Window>> WindowsPathes::TryGetTemplate(std::type_index window) const {
    const auto unit = std::ranges::find(_units, window, &Unit::Type);
    if (unit == _units.end()) return std::nullopt;
    return Template<Window>::From(engine::TemplateLibrary::Load(unit->_path));
}
