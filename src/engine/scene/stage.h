#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object and runs the components' hooks. Game code uses it through SceneObject and Scenes.
class Stage {
public:
    static Stage& Current();

    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }

    /// Holds back the create and enable hooks of everything that `build` adds until it has returned.
    void Assemble(const std::function<void()>& build);

    void Update();
    void LateUpdate();
    /// Carries out the frame's destructions and frees what they leave.
    void EndFrame();
    /// Destroys the scene's objects now; with `everything`, also those kept across scenes.
    void Clear(bool everything);

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;
    using ComponentList = std::vector<std::shared_ptr<Component>>;

    void QueueCreate(std::shared_ptr<Component> component);
    void QueueStart(Component& component);
    void CreateFrom(size_t first);
    void StartWaiting();
    /// Puts the components started in this frame, sorted by order, after those of their order already there: in one
    /// pass, as a region's buildings start hundreds of components in the same frame.
    void MergeStarted(ComponentList& list);
    void Broadcast(const std::function<void(Component&)>& hook);

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components);
    void Condemn(SceneObject& object, ComponentList& dying);
    void Bury(SceneObject& object);
    void Bury(const std::shared_ptr<Component>& component);

    std::vector<std::shared_ptr<SceneObject>> _roots;
    int _assembling = 0;
    ComponentList _uncreated;
    ComponentList _unstarted;
    ComponentList _updating;
    ComponentList _lateUpdating;
    /// Reused from frame to frame, so that starting components allocates nothing once they have grown.
    struct Started {
        int order;
        size_t sequence;
        std::shared_ptr<Component> component;
    };
    std::vector<Started> _started;
    ComponentList _merged;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::shared_ptr<Object>> _graveyard;
};

} // namespace engine
