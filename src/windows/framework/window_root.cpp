/*
 * Puts one window under a canvas of its own and removes both when that window reports its end.
 */
#include "windows/framework/window_root.h"

#include "engine/core/type_name.h"

Template<WindowRoot> WindowRoot::DefaultTemplate() {
    return [](WindowRoot& root) { root._canvas = root.Node().Add<ui::Canvas>(); };
}

Ref<Window> WindowRoot::Spawn(const Template<Window>& windowTemplate) {
    Node().SetName(engine::ShortTypeName(windowTemplate.Type()) + "_Root");
    _window = windowTemplate.Instantiate(Node());
    // Read only after instantiating, because the window's template sets the order.
    _canvas->SetSortingOrder(_window->SortingOrder());
    _window->OnDestroying().Subscribe(this, [this] { Node().Destroy(); });
    return _window;
}
