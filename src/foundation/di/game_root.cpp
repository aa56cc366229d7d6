/*
 * Publishes a root by copying it into a Global slot, whose container pointer doubles as the
 * published flag.
 */
#include "foundation/di/game_root.h"

#include "engine/prelude.h"

const GameRoot& GameRoot::Instance() {
    if (!Exists()) throw NullReferenceError("The game root has not been published");
    return Global<GameRoot>();
}

bool GameRoot::Exists() {
    return Global<GameRoot>()._container != nullptr;
}

void GameRoot::Init(std::shared_ptr<SceneObjectDIContainer> container) {
    _container = std::move(container);
    // The copy shares ownership of the container.
    Global<GameRoot>() = *this;
}
