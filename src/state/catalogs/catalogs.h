#pragma once

#include <typeindex>

#include "state/catalogs/catalog_base.h"

namespace Core::Managers {

/// The server's tables, by class.
class Catalogs final : public Object {
public:
    explicit Catalogs(std::shared_ptr<ITypedRequester> requester) : _requester(std::move(requester)) {}

    /// Null, and logged, when the class is already registered.
    template <std::derived_from<ICatalog> T>
    std::shared_ptr<T> Register() {
        auto catalog = std::make_shared<T>();
        return Add(typeid(T), catalog) ? catalog : nullptr;
    }

    /// A class that was never registered is logged, registered and fetched.
    template <std::derived_from<ICatalog> T>
    std::shared_ptr<T> Get() {
        if (!_items.contains(typeid(T))) AddLate(typeid(T), std::make_shared<T>());
        return std::static_pointer_cast<T>(_items[typeid(T)]);
    }

    /// One at a time, in the order of registration. A failed request counts as done.
    Task<> UpdateAll(bool skipIfAlreadyUpdated);

private:
    bool Add(const std::type_info& type, std::shared_ptr<ICatalog> catalog);
    void AddLate(const std::type_info& type, const std::shared_ptr<ICatalog>& catalog);

    std::shared_ptr<ITypedRequester> _requester;
    OrderedMap<std::type_index, std::shared_ptr<ICatalog>> _items;
    bool _updated = false;
};

} // namespace Core::Managers

using Core::Managers::Catalogs;
