/*
 * Shows one order against the stock of its item. Init joins the order with the warehouse's items
 * and redraws through OnUpdated, at once and again on each later update. Construct has to come
 * first, since Init reads the warehouse and the price is worked out from the resources.
 */
#include "windows/orders/order_window.h"

#include "foundation/utility/text_formatting.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/shortage/produce_button.h"

void OrderWindow::Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WarehouseManager> warehouse) {
    _resources = std::move(resources);
    _warehouse = std::move(warehouse);
}

void OrderWindow::Init(const Order& order, std::function<void()> onApplyed, std::function<void()> onCanceled,
                       std::function<void(int)> onShifting, int shift) {
    // A repeated Init must drop the former order's subscriptions, or both orders would write to
    // the same labels.
    _subs.TryDispose();
    const auto joined = std::make_shared<ExtendedOrder>(order, _warehouse->Items());
    _subs.push_back(Subscription(joined));
    _subs.push_back(joined->Updated().Subscribe(this, [this, held = Ref<ExtendedOrder>(joined)] { OnUpdated(*held); }));
    OnUpdated(*joined);

    _image->SetSprite(Global<ResourceIcons>()[order.itemId]);
    _price.Init(CalculateReward(order));
    _produceButton->Init(order.itemId);

    // Not moved, because the next line still needs it. Both buttons call it, so it also runs when
    // the stock is short.
    _apply->SetListener(this, onApplyed);
    _applyOff->SetListener(this, std::move(onApplyed));
    _cancel->SetListener(this, std::move(onCanceled));
    CloseOn(_hide);
    for (const auto& [button, step] : _shiftButtons) button->SetListener(this, std::bind_front(onShifting, step));
    for (const Shift& entry : _shifts) {
        if (entry._shift == shift) entry._animation.Play();
    }
}

void OrderWindow::OnUpdated(const ExtendedOrder& order) {
    // Rounded down so that a part of a unit doesn't show as a whole one: 9.7 of 10 reads 9/10, and
    // the unrounded comparison below also finds it short.
    const std::string progress =
        Format("{0}/{1}", TextFormatting::FormatWhole(std::floor(order.CurrentAmount())), order.Info().amount);
    const bool enough = order.CurrentAmount() >= order.Info().amount;
    const Color color = enough ? _enough : _need;

    _count->SetText(progress);
    _coloredCount->SetText(progress).SetColor(color);
    _coloredImage->SetColor(color);
    _apply->SetActive(enough);
    _applyOff->SetActive(!enough);
}

OrderWindow::Reward OrderWindow::CalculateReward(const Order& order) const {
    // A contest order shows no price.
    if (order.IsContest()) return {};
    Reward reward = _resources->Format(_resources->Get(order.itemId).orderReward);
    // Scales the reward for one unit to the whole order, with ties going to the even number: 5
    // units at 0.5 make 2.5 and give 2, while 7 make 3.5 and give 4.
    for (auto& [id, amount] : reward) amount = engine::RoundHalfEven(order.amount * amount);
    return reward;
}
