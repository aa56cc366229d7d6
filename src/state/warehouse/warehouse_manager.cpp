/*
 * Holds the stored items, replaced whole by Update and patched by pushes in between. A failed read
 * leaves them as they were.
 */
#include "state/warehouse/warehouse_manager.h"

#include "state/warehouse/warehouse_messages.h"

WarehouseManager::WarehouseManager(std::shared_ptr<ITypedExchanger> exchanger,
                                   std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    AddSub(Exchanger().AddListener<UnitsUpdateResponse>("noticeWarehouseChanged", this, &WarehouseManager::OnChanged));
    AddSub(Exchanger().AddListener<AddItemExchange>("_cheatAddRandomItem", this, &WarehouseManager::OnItemAdded));
}

Task<> WarehouseManager::Update() {
    const auto reply = co_await Send<GetWarehouseResponse>(Action::Repeatable("getWarehouse"));
    if (reply.Success) _items.UpdateAndDestroyUnused(reply.Result.items);
}

void WarehouseManager::OnChanged(const UnitsUpdateResponse& notice) {
    // Raised first so that a listener can compare: with 10 held and 15 in the notice, it can tell
    // that 5 came in.
    _itemsChanging.Update(notice.items);
    // Items that the notice does not name stay, unlike in Update.
    _items.UpdateUnits(notice.items);
}

void WarehouseManager::OnItemAdded(const AddItemExchange& notice) {
    _items.UpdateUnit({notice.id, notice.amount});
}
