#pragma once

#include "region_view/buildings/generated_building_gfx.h"

/// Describes the platforms and inner buildings for a web page that shows how generated buildings can look.
struct BuildingsPreviewSiteData {
    struct Data {
        std::vector<InnerBuildingsCatalog::Family> families;
        std::vector<Basement::Data> platforms;
        JSON_FIELDS(Data, families, platforms)
    };

    std::shared_ptr<const InnerBuildingsCatalog> _catalog;
    std::vector<GeneratedBuildingGfx::Platform> _platforms;
    Data _data;
};
