#pragma once

#include <vector>

#include "engine/render/frame.h"
#include "engine/ui/box.h"

namespace engine::ui {

/// The top of a tree of widgets. It covers the screen, and the world positions below it are screen pixels.
/// Inside another canvas it is an ordinary box that draws, and is touched, at a sorting order of its own.
class Canvas final : public Box, public IDrawPass {
public:
    /// The least that the canvas measures: a phone is scaled by its width, a wider window by its height.
    Vec2 _referenceSize{1080, 1920};

    int SortingOrder() const { return _sortingOrder; }
    Canvas& SetSortingOrder(int order);
    /// Pixels to a canvas unit.
    float ScaleFactor() const;

    bool IsCanvas() const override { return true; }
    int DrawOrder() const override { return _sortingOrder; }
    void Draw() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SettleAsRoot() override;

    int _sortingOrder = 0;
};

/// Every box that catches touches at this screen point, topmost first. Any hit keeps a touch from the world.
std::vector<Ref<Box>> Raycast(Vec2 point);

} // namespace engine::ui
