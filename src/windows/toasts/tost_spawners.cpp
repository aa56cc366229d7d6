/*
 * Turns changes in the game's state into toast requests. Each Construct calls Restart, which ends
 * earlier subscriptions and keeps the window manager that Post needs, and then subscribes. The
 * handlers work out what changed, and those for quests drop what is no news to the player.
 */
#include "windows/toasts/tost_spawners.h"

#include "foundation/timing/time_utils.h"
#include "server/records/order.h"
#include "server/records/resource.h"
#include "state/orders/orders_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/toasts/task_tosts.h"

void ResourcesTostSpawner::Construct(std::shared_ptr<WindowsManager> windows,
                                     std::shared_ptr<WarehouseManager> warehouse) {
    // Has to come before the push: Restart disposes of what _subs holds, and would end a
    // subscription added ahead of it.
    Restart(std::move(windows));
    _subs.push_back(warehouse->Items().UnitUpdated().Subscribe(this, &ResourcesTostSpawner::OnUpdated));
}

void ResourcesTostSpawner::OnUpdated(const WarehouseItem& previous, const UnitPtr<WarehouseItem>& item) {
    Post<ResourceChangedTost>({previous.itemId, item->Current().amount - previous.amount});
}

void BatchResourcesTostSpawner::Construct(std::shared_ptr<WindowsManager> windows,
                                          std::shared_ptr<WarehouseManager> warehouse) {
    _warehouse = std::move(warehouse);
    Restart(std::move(windows));
    _subs.push_back(_warehouse->ItemsChanging().Subscribe(this, &BatchResourcesTostSpawner::OnItemsChanging));
}

void BatchResourcesTostSpawner::OnItemsChanging(const std::vector<WarehouseItem>& pushed) {
    ResourcePairs falls;
    for (const WarehouseItem& item : pushed) {
        const auto held = _warehouse->Items().Find([&](const WarehouseItem& other) { return other == item; });
        // An item not found in stock counts from 0. Held 10 and pushed 7 gives -3, which joins the
        // falls; pushed 12 gives 2 and a toast of its own. This works only while Items() still has
        // the old amounts, so the handler relies on running before the stock is updated.
        const float delta = item.amount - (held ? held->Current().amount : 0);
        if (delta < 0) {
            falls.emplace_back(item.itemId, delta);
        } else {
            Post<ResourceChangedTost>({item.itemId, delta});
        }
    }
    // Sent as one request, so that the batch toast can recognise a repeat of the same set by its
    // hash.
    if (!falls.empty()) Post<BatchResourceChangedTost>(BatchResourceChangedRequest(std::move(falls)));
}

void OrdersTostSpawnder::Constuct(std::shared_ptr<OrdersManager> orders, std::shared_ptr<WindowsManager> windows) {
    Restart(std::move(windows));
    _subs.push_back(orders->PostPenaltyOrderCreated().Subscribe(
        this, [this](const Order& order) { Post<OrderCreatedTost>(OrderCreatedRequest(order.itemId)); }));
}

void QuestProgressTostSpawner::Construct(std::shared_ptr<WindowsManager> windows,
                                         std::shared_ptr<QuestsManager> quests) {
    Restart(std::move(windows));
    _subs.push_back(quests->Active().UnitUpdated().Subscribe(this, &QuestProgressTostSpawner::OnChanged));
    _subs.push_back(quests->Active().UnitCreated().Subscribe(this, &QuestProgressTostSpawner::OnAdded));
}

void QuestProgressTostSpawner::OnAdded(const UnitPtr<QuestsManager::Quest>& quest) {
    // A quest created 2 seconds ago is announced, one created 5 seconds ago is not.
    if (quest->Current().created >= TimeUtils::UnixNowMs() - _epsilon)
        Post<QuestCreatedTost>(QuestProgressRequest(quest));
}

void QuestProgressTostSpawner::OnChanged(const QuestsManager::Quest& previous,
                                         const UnitPtr<QuestsManager::Quest>& quest) {
    const auto& before = previous.details.Req();
    // A quest that was ready before the update gets no toast, but the update that makes it ready
    // does if the progress moved. Updates that leave the progress as it was, such as a change to
    // another field, are dropped.
    if (previous.recId == 0 || before.Ready() || before.Progress() == quest->Current().details.Req().Progress()) return;
    Post<QuestProgressTost>(QuestProgressRequest(quest));
}
