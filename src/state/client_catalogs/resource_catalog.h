/*
 * Loads resource ids and their localization keys from a JSON asset, so that a name can be found by
 * id without the server's resource catalog.
 */
#pragma once

#include "engine/platform/localization.h"
#include "state/client_catalogs/catalog.h"

namespace Core::Catalogs {

struct ResoucreData : CatalogUnit {
    int _id = 0;
    std::string _nameLocalizationKey;
    JSON_FIELDS(ResoucreData, _id, _nameLocalizationKey)

    int Id() const { return _id; }
    // Passes no fallback text, and translates at each call.
    std::string Name() const { return engine::Localization::Translate(_nameLocalizationKey); }
};
using IResourceData = const ResoucreData;

/// Resource names that need no server.
class ResourceCatalog final : public IdCatalog<ResoucreData> {
public:
    ResourceCatalog() : IdCatalog("catalogs/resource_names.json") {}
};

} // namespace Core::Catalogs

using Core::Catalogs::ResourceCatalog, Core::Catalogs::IResourceData;
