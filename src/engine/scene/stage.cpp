/*
 * Carries components from creation through start and per-frame hooks to destruction. New ones wait
 * in `_uncreated` until the outermost Assemble ends, then run their create hooks as one batch;
 * starts wait for the next Update, and deferred destructions for EndFrame. Update merges what it
 * starts into the two ordered lists that Update and LateUpdate walk, while EndFrame prunes those
 * lists and empties the graveyard. Queues are emptied before their hooks run, so that a hook can
 * queue more.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {

Stage& Stage::Current() {
    return Global<Stage>();
}

// Calls nest: each remembers where its own additions begin, and only the outermost one runs hooks.
void Stage::Assemble(const std::function<void()>& build) {
    const size_t first = _uncreated.size();
    ++_assembling;
    try {
        build();
    } catch (...) {
        --_assembling;
        // Drops only what this call queued, so an outer Assemble that catches the exception keeps
        // its earlier components.
        _uncreated.resize(first);
        throw;
    }
    if (--_assembling == 0) CreateFrom(first);
}

void Stage::QueueCreate(std::shared_ptr<Component> component) {
    _uncreated.push_back(std::move(component));
    if (_assembling == 0) CreateFrom(_uncreated.size() - 1);
}

void Stage::CreateFrom(size_t first) {
    const ComponentList batch(_uncreated.begin() + static_cast<ptrdiff_t>(first), _uncreated.end());
    // Copied out and cut back before any hook runs, because OnCreate can add components and so
    // grow `_uncreated`.
    _uncreated.resize(first);
    for (const auto& component : batch) {
        if (!component->_dying) Guarded([&] { component->OnCreate(); });
    }
    // A second pass, so that none is marked created until the whole batch has had its OnCreate.
    for (const auto& component : batch) {
        component->_created = true;
        component->RefreshLiveness();
    }
}

void Stage::QueueStart(Component& component) {
    if (!std::exchange(component._awaitsStart, true)) _unstarted.push_back(Share(component));
}

// Needs `list` and `_started` sorted by order. The search lands past equal orders and resumes
// where the last one ended: orders 0, 0, 5 merged with started 0, 3 give 0, 0, 0, 3, 5, the new 0
// being the third.
void Stage::MergeStarted(ComponentList& list) {
    _merged.clear();
    _merged.reserve(list.size() + _started.size());
    auto next = list.begin();
    for (const Started& started : _started) {
        const auto end = std::upper_bound(next, list.end(), started.order,
                                          [](int order, const auto& other) { return order < other->UpdateOrder(); });
        _merged.insert(_merged.end(), next, end);
        _merged.push_back(started.component);
        next = end;
    }
    _merged.insert(_merged.end(), next, list.end());
    list.swap(_merged);
}

void Stage::StartWaiting() {
    _started.clear();
    // Taking the queue leaves an empty one, so what OnStart queues waits for the next Update.
    for (const auto& component : std::exchange(_unstarted, {})) {
        component->_awaitsStart = false;
        if (!component->_live) continue;
        component->_started = true;
        _started.push_back({component->UpdateOrder(), _started.size(), component});
        Guarded([&] { component->OnStart(); });
    }
    if (_started.empty()) return;
    // This sort is not stable, so the sequence breaks ties: orders 0, 5, 0 come out as sequences
    // 0, 2, 1.
    std::ranges::sort(_started, {}, [](const Started& started) { return std::pair(started.order, started.sequence); });
    // Each one enters both lists; EndFrame removes it from a list whose update flag it has off.
    for (ComponentList* list : {&_updating, &_lateUpdating}) MergeStarted(*list);
    _started.clear();
    // After the swap this holds the old list, whose pointers would keep components alive.
    _merged.clear();
}

void Stage::Update() {
    StartWaiting();
    for (const auto& component : _updating) {
        if (component->_live) Guarded([&] { component->OnUpdate(); });
    }
}

void Stage::LateUpdate() {
    for (const auto& component : _lateUpdating) {
        if (component->_live) Guarded([&] { component->OnLateUpdate(); });
    }
}

void Stage::EndFrame() {
    // OnDestroy can doom more, so this repeats until nothing is left.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        DestroyNow(std::exchange(_doomedObjects, {}), std::exchange(_doomedComponents, {}));
    }
    std::erase_if(_updating, [](const auto& component) { return component->_dying || !component->_updates; });
    std::erase_if(_lateUpdating, [](const auto& component) { return component->_dying || !component->_lateUpdates; });
    // The old contents die as a temporary while the member is already empty, so a destructor that
    // leads back here finds a usable vector.
    std::exchange(_graveyard, {});
}

void Stage::Clear(bool everything) {
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& root : _roots) {
        if (everything || !root->_persistent) leaving.emplace_back(root);
    }
    DestroyNow(leaving, {});
}

void Stage::DestroyNow(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components) {
    ComponentList dying;
    std::vector<Ref<SceneObject>> trees;
    for (const auto& object : objects) {
        // Also skips an object listed twice, or one inside a tree condemned earlier in the loop.
        if (!object || object->_dying) continue;
        Condemn(*object, dying);
        trees.push_back(object);
    }
    for (const auto& component : components) {
        if (component && !std::exchange(component->_dying, true)) dying.push_back(Share(*component));
    }

    // The whole batch still exists while its hooks run, so that they can unhook from one another.
    for (const auto& component : dying) component->RefreshLiveness();
    for (const auto& component : dying) {
        component->StopAllRoutines();
        Guarded([&] { component->OnDestroy(); });
    }

    std::vector<SceneObject*> leaving;
    for (const auto& tree : trees) {
        if (!tree) continue;
        ComponentList latecomers;
        // The hooks may have added to the tree; this second walk collects only components not yet
        // marked.
        Condemn(*tree, latecomers);
        for (const auto& component : latecomers) {
            component->RefreshLiveness();
            Guarded([&] { component->OnDestroy(); });
            dying.push_back(component);
        }
        leaving.push_back(tree.Get());
    }
    // Together, as a region's buildings leave one parent by the thousand.
    for (auto& tree : SceneObject::UnlinkAll(leaving)) {
        Bury(*tree);
        _graveyard.push_back(std::move(tree));
    }
    for (const auto& component : dying) {
        // Those buried with their object no longer exist here, which leaves the ones destroyed on
        // their own.
        if (component->Exists()) Bury(component);
    }
    for (const auto& component : dying) {
        if (component->_lifetime) component->_lifetime->Cancel();
    }
}

void Stage::Condemn(SceneObject& object, ComponentList& dying) {
    object._dying = true;
    for (const auto& component : object._components) {
        if (!std::exchange(component->_dying, true)) dying.push_back(component);
    }
    for (const auto& child : object._children) Condemn(*child, dying);
}

void Stage::Bury(SceneObject& object) {
    for (const auto& child : object._children) Bury(*child);
    for (const auto& component : object._components) component->MarkDestroyed();
    object._layout = nullptr;
    object.MarkDestroyed();
}

void Stage::Bury(const std::shared_ptr<Component>& component) {
    SceneObject& node = component->Node();
    if (node._layout && node._layout == dynamic_cast<ILayout*>(component.get())) node.SetLayout(nullptr);
    // `component` must not refer to an element of this very vector, since erasing shifts the
    // elements while comparing against it. DestroyNow passes entries of its own list.
    std::erase(node._components, component);
    component->MarkDestroyed();
    _graveyard.push_back(component);
}

void Stage::Broadcast(const std::function<void(Component&)>& hook) {
    ComponentList listeners;
    for (const auto& root : _roots) {
        root->VisitComponents(Search::ActiveOnly, [&](Component& component) { listeners.push_back(Share(component)); });
    }
    // Hooks run on a snapshot, since they may change the tree; `_live` is checked again because an
    // earlier listener may have switched this one off.
    for (const auto& component : listeners) {
        if (component->_live) Guarded([&] { hook(*component); });
    }
}

void Stage::NotifyFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Stage::NotifyPause(bool paused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace engine
