/*
 * Ties the label getConstantsData to the ServerConstants record; fetching and storing come from
 * CatalogBase.
 */
#pragma once

#include "server/records/server_constants.h"
#include "state/catalogs/catalog_base.h"

namespace Core::Managers {

class Constants final : public CatalogBase<ServerConstants> {
public:
    std::string GetCatalogName() const override { return "getConstantsData"; }
};

} // namespace Core::Managers

using Core::Managers::Constants;
