/*
 * Ties the label getContestData to ContestDataList, which adds the reward lookup to the plain
 * list.
 */
#pragma once

#include "state/catalogs/catalog_base.h"
#include "state/catalogs/contest_data_list.h"

namespace Core::Managers {

class ContestInfo final : public CatalogBase<ContestDataList> {
public:
    std::string GetCatalogName() const override { return "getContestData"; }
};

} // namespace Core::Managers

using Core::Managers::ContestInfo;
