#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/stage.h"

/// The list of scenes, of which one is loaded at a time.
namespace engine::Scenes {

/// `build` creates the scene's root objects, as a template does.
void Register(int index, std::string name, std::function<void()> build);

/// At the start of the next frame, destroys the current scene and builds this one; the task ends after the new
/// objects' create and enable hooks and before their start.
Task<> Load(int index);
bool IsLoading();
/// -1 and empty before the first load.
int ActiveIndex();
const std::string& ActiveName();

/// Every component that is a `T`, tree by tree, those kept across scenes included.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const auto& root : Stage::Current().Roots()) {
        if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
        const auto inTree = root->GetAllInChildren<T>(search);
        found.insert(found.end(), inTree.begin(), inTree.end());
    }
    return found;
}

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    const auto found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// The runtime's part: carries out the loads asked for since the last frame.
void CarryOutLoads();

} // namespace engine::Scenes
