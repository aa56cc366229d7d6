/*
 * Ties the label getCellsData to WorkersData; fetching and storing come from CatalogBase.
 */
#pragma once

#include "server/records/workers_data.h"
#include "state/catalogs/catalog_base.h"

namespace Core::Managers {

class Workers final : public CatalogBase<WorkersData> {
public:
    std::string GetCatalogName() const override { return "getCellsData"; }
};

} // namespace Core::Managers

using Core::Managers::Workers;
