/*
 * Ties the label getMultiPricesData to MultiPriceList; fetching and storing come from CatalogBase.
 */
#pragma once

#include "server/records/catalog_building.h"
#include "state/catalogs/catalog_base.h"

namespace Core::Managers {

class MultiPrices final : public CatalogBase<MultiPriceList> {
public:
    std::string GetCatalogName() const override { return "getMultiPricesData"; }
};

} // namespace Core::Managers

using Core::Managers::MultiPrices;
