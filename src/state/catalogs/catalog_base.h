#pragma once

#include "foundation/prelude.h"
#include "server/protocol/typed_requester.h"

namespace Core::Managers {

class ICatalog : public Object {
public:
    /// Fetches the table. After a failure it keeps what it had.
    virtual Task<> Update(std::shared_ptr<ITypedRequester> requester) = 0;
};

/// A table that the server serves under one label.
template <class T>
class CatalogBase : public ICatalog {
public:
    const IUpdatable<T>& Catalog() const { return _catalog; }
    virtual std::string GetCatalogName() const = 0;

    Task<> Update(std::shared_ptr<ITypedRequester> requester) override {
        const auto response = co_await requester->Send<T>(GetCatalogName(), Json(), 0, true);
        if (response.Success) _catalog.Update(response.Result);
    }

private:
    Updatable<T> _catalog;
};

} // namespace Core::Managers
