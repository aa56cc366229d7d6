/*
 * Steps the craft window through the player's crafting buildings. Buttons and swipes only ask the
 * window for another building; the window's target then notifies back, and OnTargetChanged alone
 * moves the index and plays the animation. A building opened from elsewhere thus keeps the index
 * right too.
 */
#include "windows/craft/craft_building_window_switcher.h"

#include "engine/platform/screen.h"
#include "foundation/utility/math_extentions.h"
#include "state/region/region_manager.h"
#include "windows/craft/craft_building_window.h"
#include "windows/craft/extended_scroll_rect.h"

bool CraftBuildingWindowSwitcher::Swipe::ValidMotion(Vec2 velocity) const {
    // With the direction normalized, the dot product is the speed along it: a velocity of (300,
    // 400) along (1, 0) counts as 300.
    return glm::dot(velocity, engine::Normalized(_motionDirection)) > _minVelocity;
}

bool CraftBuildingWindowSwitcher::Swipe::ValidClip(const ui::Box& content) const {
    const float distance = glm::distance(_clipBorder->Node().Position(), content.Node().Position());
    // A distance of 90 on a screen 1080 wide gives about 0.083, which passes the default limit of
    // 0.1.
    return distance / Vec2(engine::Screen::Size()).x < _clipNormalizedDistance;
}

void CraftBuildingWindowSwitcher::Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Buildings> catalog,
                                            std::shared_ptr<LoginManager> login) {
    const int playerId = login->Login().Current().UserId;
    _craftBuildings = region->Buildings().Collection();
    std::erase_if(_craftBuildings, [&](const UnitPtr<Building>& building) {
        return building->Current().ownerId != playerId || !catalog->TryGetCraft(*building);
    });
    _buttonsRoot->SetActive(Count() > 1);
}

void CraftBuildingWindowSwitcher::OnCreate() {
    _subs.push_back(_window->Target().Subscribe(this, &CraftBuildingWindowSwitcher::OnTargetChanged));
    _subs.push_back(_scrollRect->DragEnded().Subscribe(this, &CraftBuildingWindowSwitcher::OnDragEnded));
    _next->SetListener(this, [this] { SetTarget(1); });
    _previous->SetListener(this, [this] { SetTarget(-1); });
}

void CraftBuildingWindowSwitcher::SetTarget(int step) {
    // Without buildings there is no range to wrap the index into.
    if (Count() > 0) _window->Init(_craftBuildings[MathExtentions::Looped(_index + step, Count())]);
}

void CraftBuildingWindowSwitcher::OnTargetChanged(const UnitPtr<Building>& building) {
    const auto found = std::ranges::find(_craftBuildings, building);
    // A building outside the list gives -1, from which a step of 1 leads to the first entry.
    const int index = found == _craftBuildings.end() ? -1 : static_cast<int>(found - _craftBuildings.begin());
    const int step = _index == 0 && index == Count() - 1 ? -1 : index - _index;
    (_animations.AsDictionary().contains(step) ? _animations[step] : _defaultAnimation).Play();
    _index = index;
}

void CraftBuildingWindowSwitcher::OnDragEnded() {
    for (const Swipe& swipe : _swipes) {
        // Speed or closeness is enough. The first swipe that passes ends the search, so the order
        // of _swipes decides between several.
        if (!swipe.ValidMotion(_scrollRect->Velocity()) && !swipe.ValidClip(_scrollRect->Content())) continue;
        SetTarget(swipe._delta);
        return _scrollRect->SetNormalizedPosition(0);
    }
}
