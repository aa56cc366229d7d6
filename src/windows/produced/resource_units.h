#pragma once

#include "foundation/pools/object_pool.h"
#include "server/records/building.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"
#include "windows/produced/resource_unit.h"

/// One unit for each of a building's recipes.
class ResourceUnits : public Component {
public:
    void Init(const Building& building);

protected:
    virtual void SetLength(size_t count) = 0;
    /// Empty when there is no unit for this recipe.
    virtual Ref<AbstractResourceUnit> Get(size_t index) = 0;

private:
    void Construct(std::shared_ptr<Resources> resources, std::shared_ptr<Buildings> buildings);
    INJECT(Construct);

    std::shared_ptr<Resources> _resources;
    std::shared_ptr<Buildings> _buildings;
};

/// As many units as its template holds.
class ResourcesUnitsPool final : public ResourceUnits {
public:
    std::vector<Ref<AbstractResourceUnit>> _units;

private:
    void SetLength(size_t count) override;
    Ref<AbstractResourceUnit> Get(size_t index) override { return index < _units.size() ? _units[index] : nullptr; }
};

class ResourcesUnitsScaleblePool final : public ResourceUnits {
public:
    ObjectPool<AbstractResourceUnit> _units;

private:
    void SetLength(size_t count) override { _units.SetLength(count); }
    Ref<AbstractResourceUnit> Get(size_t index) override { return _units[index]; }
};

/// The same as a member of a widget that is not injected.
class ResourceUnitsList : public ObjectPool<ResourceUnit> {
public:
    void Init(const Building& building);
};
