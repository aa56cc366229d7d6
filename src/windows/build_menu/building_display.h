#pragma once

#include "foundation/pools/fabric.h"
#include "region_view/previews/preview_generator.h"
#include "windows/produced/resource_units.h"

/// A building's picture with what it produces.
class BuildingDisplay : public Component {
public:
    using Fabric = ::Fabric<BuildingDisplay>;

    Ref<ui::Image> _image;
    /// Left empty, `_resources` is used instead.
    Ref<ResourceUnits> _resourceUnits;
    ResourceUnitsList _resources;
    /// Both optional.
    Ref<ui::Text> _level, _name;

    BuildingDisplay& Init(const Building& building);

private:
    void Construct(Ref<PreviewGenerator> preview, std::shared_ptr<Buildings> schemes);
    INJECT(Construct);

    Ref<PreviewGenerator> _preview;
    std::shared_ptr<Buildings> _schemes;
};
