#include "devtools/scene_search.h"

#include "engine/scene/stage.h"

namespace devtools {

namespace {

SceneObject* Find(const std::vector<std::shared_ptr<SceneObject>>& objects, std::string_view name,
                  engine::Search search) {
    for (const auto& object : objects) {
        if (search == engine::Search::ActiveOnly && !object->IsActiveSelf()) continue;
        if (object->Name() == name) return object.get();
        if (SceneObject* below = Find(object->Children(), name, search)) return below;
    }
    return nullptr;
}

} // namespace

void ToggleObject(std::string_view name, engine::Search search) {
    if (SceneObject* object = Find(engine::Stage::Current().Roots(), name, search))
        object->SetActive(!object->IsActiveSelf());
}

} // namespace devtools
