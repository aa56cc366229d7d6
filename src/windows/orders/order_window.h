#pragma once

#include "foundation/objects/animation_container.h"
#include "region_view/orders/extended_order.h"
#include "server/records/order.h"
#include "server/records/resource.h"
#include "state/catalogs/resources.h"
#include "windows/displays/resource_price.h"
#include "windows/framework/window.h"

class ProduceButton;
class WarehouseManager;

/// One order: how much of it the player holds, and what it pays. Shipping, cancelling and stepping are the opener's.
class OrderWindow : public Window {
public:
    using Reward = ResourcePairs;

    struct ShiftButton {
        Ref<ui::Button> _button;
        int _shift = 0;
    };

    /// Plays when the opener has come to the order by this step.
    struct Shift {
        AnimationContainer _animation;
        int _shift = 0;
    };

    Ref<ui::Image> _image, _coloredImage;
    Ref<ui::Text> _count, _coloredCount;
    Color _enough, _need;
    /// The second stands in for the first while the order cannot be shipped.
    Ref<ui::Button> _apply, _applyOff;
    Ref<ui::Button> _cancel;
    std::vector<Ref<ui::Button>> _hide;
    std::vector<ShiftButton> _shiftButtons;
    std::vector<Shift> _shifts;
    ResourcesPrice _price;
    Ref<ProduceButton> _produceButton;

    void Init(const Order& order, std::function<void()> onApplyed, std::function<void()> onCanceled,
              std::function<void(int)> onShifting, int shift);
    /// Empty for a contest's order.
    Reward CalculateReward(const Order& order) const;

private:
    void Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WarehouseManager> warehouse);
    INJECT(Construct);
    void OnDestroy() override { _subs.TryDispose(); }
    void OnUpdated(const ExtendedOrder& order);

    std::shared_ptr<Resources> _resources;
    std::shared_ptr<WarehouseManager> _warehouse;
    Subscriptions _subs;
};
