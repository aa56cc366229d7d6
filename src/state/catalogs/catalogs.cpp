/*
 * Holds one catalog for each class and fetches them in turn. A class first asked for through Get
 * is fetched separately, and its caller receives the catalog before that fetch is awaited.
 */
#include "state/catalogs/catalogs.h"

namespace Core::Managers {

Task<> Catalogs::UpdateAll(bool skipIfAlreadyUpdated) {
    if (skipIfAlreadyUpdated && _updated) co_return;
    // Get may add to _items while a fetch is suspended, so the awaiting loop runs over a copy of
    // the pointers.
    std::vector<std::shared_ptr<ICatalog>> catalogs;
    for (const auto& [type, catalog] : _items) catalogs.push_back(catalog);
    for (const auto& catalog : catalogs) co_await catalog->Update(_requester);
    _updated = true;
}

bool Catalogs::Add(const std::type_info& type, std::shared_ptr<ICatalog> catalog) {
    if (_items.contains(type)) {
        Log<Catalogs>::Error(Format("Catalog already contains definition for {0}", engine::FullTypeName(type)));
        return false;
    }
    _items[type] = std::move(catalog);
    return true;
}

void Catalogs::AddLate(const std::type_info& type, const std::shared_ptr<ICatalog>& catalog) {
    Log<Catalogs>::Error(Format("Catalog does not contain definition for {0}", engine::FullTypeName(type)));
    Add(type, catalog);
    catalog->Update(_requester).Detach();
}

} // namespace Core::Managers
