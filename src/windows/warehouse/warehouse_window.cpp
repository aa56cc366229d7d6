/*
 * Keeps a row for each warehouse item that is not a currency, sorted and filtered while the window
 * is open. Init subscribes to items that come and go, then adds those already there. _spawnedUnits
 * pairs items with rows, and adding, removing, sorting and filtering all go through it. A row
 * follows its item's amount by itself. Construct must run before Init, which reads _resources.
 */
#include "windows/warehouse/warehouse_window.h"

#include "foundation/utility/string_extentions.h"
#include "server/records/wallet.h"
#include "server/resource_groups/union_warehouse.h"
#include "services/analytics/events.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/warehouse/craft_category_filter.h"
#include "windows/warehouse/warehouse_window_expanded_unit.h"

namespace {

/// Orders names as a dictionary does, whatever their case and accents.
std::string SortKey(std::string name) {
    // The tilde comes after every ASCII letter, so "piña", as "pin~a", sorts after "pino" but
    // before "pio". Capitals need entries of their own, because the lowering below works on single
    // bytes.
    static constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ü", "u"}, {"ñ", "n~"},
        {"Á", "a"}, {"É", "e"}, {"Í", "i"}, {"Ó", "o"}, {"Ú", "u"}, {"Ü", "u"}, {"Ñ", "n~"}};
    for (const auto& [accented, plain] : kLetters) {
        // No replacement contains an accented letter, so searching again from the same spot always
        // ends.
        for (size_t at = 0; (at = name.find(accented, at)) != std::string::npos;)
            name.replace(at, accented.size(), plain);
    }
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace

void WarehouseWindowUnit::Init(const IUpdatable<WarehouseItem>& item, const Resources& resources,
                               std::function<void()> onSelected, std::function<void()> onAdd) {
    _info.Init(item.Current(), resources);
    // Reads the resource that _info.Init has just stored, so it must come after it.
    _title->SetText(StringExtentions::FirstCharToUpper(ResourceExtentions::GetName(_info.Resource())));
    _sub.Dispose();
    _sub = item.Subscribe(this, [this](const WarehouseItem& held) { _info.UpdateAmount(held.amount); });
    _select->SetListener(this, std::move(onSelected));
    _add->SetListener(this, std::move(onAdd));
}

void WarehouseWindow::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<Resources> resources,
                                std::shared_ptr<GameAnalytics> analytics) {
    _windows = std::move(windows);
    _resources = std::move(resources);
    analytics->Send(WarehouseOpened());
}

void WarehouseWindow::OnCreate() {
    _filter->CategoryChanged().Subscribe(this, &WarehouseWindow::ApplyFilter);
    CloseOn(_exits);
}

void WarehouseWindow::Init(std::shared_ptr<UnionWarehouse> warehouse) {
    _filter->Init(_resources->Catalog().Current());

    const auto& items = warehouse->Items();
    _unitsSubs.TryDispose();
    _unitsSubs.push_back(items.UnitCreated().Subscribe(this, [this](const UnitPtr<WarehouseItem>& item) {
        Add(item);
        Sort();
    }));
    _unitsSubs.push_back(items.UnitDestoying().Subscribe(this, &WarehouseWindow::Remove));
    // Holds the warehouse among the subscriptions, so that OnDestroy releases it with them. It
    // also keeps the items reference valid for the loop below.
    _unitsSubs.push_back(Subscription(std::move(warehouse)));

    for (const auto& item : items.Collection()) Add(item);
    Sort();
}

// The callbacks copy the item and its id, because the parameter is only a reference. The row is
// stored before the filter runs, since ApplyFilter sees only stored rows.
void WarehouseWindow::Add(const UnitPtr<WarehouseItem>& item) {
    const int id = item->Current().itemId;
    if (CurrencyTypeExtentions::IsCurrency(id)) return;

    const auto unit = _unit.Instantiate();
    unit->Init(
        *item, *_resources, [this, item] { _expandedUnit->Expand(*item); },
        [this, id] { _windows->Spawn<NotEnoughWindow>()->Init(id, _deficit); });
    _spawnedUnits.push_back({item, unit});
    ApplyFilter();
}

// An item without a row, such as a currency, is passed over. The other rows keep their order, so
// no sort is needed.
void WarehouseWindow::Remove(const UnitPtr<WarehouseItem>& item) {
    const auto row = std::ranges::find(_spawnedUnits, item, &Row::item);
    if (row == _spawnedUnits.end()) return;
    row->unit->Node().Destroy();
    _spawnedUnits.erase(row);
}

// False orders before true, so stock comes first: 3 wood, 0 apples and 1 stone give stone, wood,
// apples. Moving each row to the end in turn leaves the nodes in that same order.
void WarehouseWindow::Sort() {
    std::ranges::stable_sort(_spawnedUnits, {}, [](const Row& row) {
        return std::pair(row.item->Current().amount <= 0, SortKey(row.unit->Name()));
    });
    for (const Row& row : _spawnedUnits) row.unit->Node().SetAsLastSibling();
}

// With no category chosen every row shows; with one chosen, a row that has no category is hidden.
void WarehouseWindow::ApplyFilter() {
    const auto category = _filter->CategoryChanged().Current();
    for (const Row& row : _spawnedUnits) row.unit->SetActive(!category || category == row.unit->CraftCategory());
}
