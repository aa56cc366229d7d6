/*
 * Feeds an endless scroll from a short list of button kinds. Wrap folds a cell index back to a
 * kind, and GetObject reuses an inactive clone of that kind or makes a new one. Add the kinds
 * before Init, which scrolls by their count.
 */
#include "game_ui/hud/hud_loop_scroll.h"

#include "foundation/utility/math_extentions.h"

HudButton& HudLoopScroll::AddButton(Template<HudButton> recipe) {
    const Ref<HudButton> original = recipe.Instantiate(Node());
    original->SetActive(false);
    _buttons.push_back({std::move(recipe), original});
    return *original;
}

void HudLoopScroll::Init() {
    if (std::exchange(_inited, true)) return;
    _scroll->Refill(this);
    // With 5 kinds this goes to cell 10, which wraps to kind 0 after two full turns.
    _scroll->ScrollToCell(2 * static_cast<int>(_buttons.size()), _scrollDuration);
}

int HudLoopScroll::Wrap(int index) const {
    return MathExtentions::Looped(index, static_cast<int>(_buttons.size()));
}

SceneObject& HudLoopScroll::GetObject(int index) {
    Kind& kind = _buttons[Wrap(index)];
    auto free =
        std::ranges::find_if(kind.pool, [](const Ref<HudButton>& clone) { return !clone->Node().IsActiveSelf(); });
    if (free == kind.pool.end()) {
        free = kind.pool.insert(free, _fabric->Instantiate(kind.recipe, Node()));
        (*free)->CopyData(*kind.original);
    }
    (*free)->SetActive(true);
    return (*free)->Node();
}

void HudLoopScroll::ReturnObject(SceneObject& target) {
    // Being inactive is what marks a clone as free for GetObject.
    target.SetActive(false);
    target.SetParent(&Node(), false);
}
