#pragma once

#include "server/records/resource.h"
#include "state/catalogs/catalog_base.h"

namespace Core::Managers {

class Resources final : public CatalogBase<std::vector<Resource>> {
public:
    std::string GetCatalogName() const override { return "getResourcesData"; }

    /// Both give the empty resource when there is none.
    const Resource& Get(int id) const;
    const Resource& Get(std::string_view textId) const;

    /// The ingredients of this many crafts.
    ResourcePairs GetCraftReqs(int resourceId, float counter) const;
    float CalculateGemsAmount(int resourceId, float amount, bool ceil) const;
    float CalculateGemsAmount(const ResourcePairs& deficit) const;

    /// Between numeric ids and text ids.
    ResourceAmounts Format(const ResourcePairs& pairs) const;
    ResourcePairs Format(const ResourceAmounts& amounts) const;
};

} // namespace Core::Managers

using Core::Managers::Resources;
