/*
 * Builds object trees from recipes and keeps a registry of recipes by path. Build makes the root,
 * then runs the recipe inside Stage's Assemble, so that hooks see a finished and placed tree.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

auto& Library() {
    // Created on first use, because Entry constants in other source files may register before this
    // file's own statics would be ready.
    static std::map<std::string, AnyTemplate, std::less<>> library;
    return library;
}

} // namespace

Component& AnyTemplate::Build(SceneObject* parent, const std::function<void(SceneObject&)>& place) const {
    if (!_build) throw NullReferenceError("The template is empty");

    std::string name = ShortTypeName(*_type);
    SceneObject& root = parent ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name));
    Component* component = nullptr;
    try {
        Stage::Current().Assemble([&] {
            component = &_build(root);
            if (place) place(root);
        });
    } catch (...) {
        // A recipe that throws leaves no half-built tree behind.
        root.DestroyImmediate();
        throw;
    }
    return *component;
}

TemplateLibrary::Entry::Entry(std::string path, AnyTemplate recipe) {
    if (!Library().emplace(path, std::move(recipe)).second) throw InvalidOperationError("Two templates at " + path);
}

const AnyTemplate& TemplateLibrary::Load(std::string_view path) {
    const auto found = Library().find(path);
    if (found == Library().end()) throw NullReferenceError("There is no template at " + std::string(path));
    return found->second;
}

std::vector<std::string> TemplateLibrary::List(std::string_view folder) {
    // The slash keeps folder "Windows" from matching "WindowsOld/A".
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [path, recipe] : Library()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

} // namespace engine
