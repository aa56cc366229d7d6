#include "startup/view_fabrics.h"

#include "foundation/pools/fabric.h"

namespace {

template <class... Views>
void Add(DI::Context& context, SceneObjectDIContainer& container) {
    (context.Register(container.Instantiate<Fabric<Views>>()), ...);
}

} // namespace

void RegisterViewFabrics(DI::Context& context, SceneObjectDIContainer& container) {
    // The build menu.
    Add<>(context, container);

    // The region.

    // The warehouse and the toasts.

    // Quests.

    // The HUD, the market and contests.
}
