/*
 * Queues scene loads and carries them out between frame phases, so the running scene is not torn
 * down under its own code. Load returns a task tied to its queued request, and CarryOutLoads
 * completes or fails it.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/global.h"

namespace engine::Scenes {
namespace {

struct SceneList {
    struct Entry {
        std::string name;
        std::function<void()> build;
    };
    struct Request {
        int index;
        Promise<> done;
    };

    std::map<int, Entry> entries;
    std::vector<Request> requests;
    int activeIndex = -1;
    std::string activeName;
};

void Replace(SceneList& list, int index) {
    const auto entry = list.entries.find(index);
    // Checked before Clear, so an unknown index leaves the current scene standing.
    if (entry == list.entries.end()) throw InvalidOperationError("There is no scene " + std::to_string(index));
    Stage::Current().Clear(false);
    list.activeIndex = index;
    list.activeName = entry->second.name;
    Stage::Current().Assemble(entry->second.build);
}

} // namespace

void Register(int index, std::string name, std::function<void()> build) {
    Global<SceneList>().entries[index] = {std::move(name), std::move(build)};
}

Task<> Load(int index) {
    const Promise<> done;
    Global<SceneList>().requests.push_back({index, done});
    return done.GetTask();
}

bool IsLoading() {
    return !Global<SceneList>().requests.empty();
}

int ActiveIndex() {
    return Global<SceneList>().activeIndex;
}

const std::string& ActiveName() {
    return Global<SceneList>().activeName;
}

void CarryOutLoads() {
    auto& list = Global<SceneList>();
    // Taking the list first sends loads requested during a build to the next frame and keeps this
    // loop's iterators valid.
    for (const auto& request : std::exchange(list.requests, {})) {
        try {
            Replace(list, request.index);
            request.done.Set();
        } catch (...) {
            // The failure reaches only its own task; later requests still run.
            request.done.Fail(std::current_exception());
        }
    }
}

} // namespace engine::Scenes
