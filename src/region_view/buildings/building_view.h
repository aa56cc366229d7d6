#pragma once

#include "foundation/input/tapper.h"
#include "foundation/pools/fabric.h"
#include "region_view/buildings/building_gfx.h"
#include "region_view/effects/particle_effects.h"

/// One building in the region. Its graphics are made once; later changes of the building leave them alone.
class BuildingView : public Component, public Core::UX::ITappable {
public:
    using Fabric = ::Fabric<BuildingView>;

    Ref<SceneObject> _gfxRoot;
    /// Fired when the view appears, at this point of its own space.
    ParticleEffects::Type _effect = ParticleEffects::Type::Empty;
    Vec3 _effectOffest;

    void Init(UnitPtr<::Building> building, bool userOwner);
    void Demolish() { Node().Destroy(); }
    void Tap() override { _tapped.Update(this); }

    const UnitPtr<::Building>& Building() const { return _building; }
    bool UserOwner() const { return _userOwner; }
    Ref<BuildingGfx> Gfx() const { return _gfx; }
    const IEvent<UnitPtr<::Building>>& Inited() const { return _inited; }
    const IEvent<Ref<BuildingView>>& Tapped() const { return _tapped; }

protected:
    virtual void OnBuildingUpdated(const ::Building&) {}
    virtual void OnInited() {}
    void OnDestroy() override { _buildingUpdate.Dispose(); }

private:
    void InitGfx(const ::Building& building);

    UnitPtr<::Building> _building;
    bool _userOwner = false;
    Ref<BuildingGfx> _gfx;
    Event<UnitPtr<::Building>> _inited;
    Event<Ref<BuildingView>> _tapped;
    Subscription _buildingUpdate;
};

/// The schemes that the view treats apart from the rest.
namespace Schemes {
constexpr int kTownhall = 1;
constexpr int kParking = 601;
constexpr int kContestParking = 701;
} // namespace Schemes
