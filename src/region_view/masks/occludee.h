#pragma once

#include "region_view/masks/mask_chunk.h"
#include "state/coordinates/building_coordinates_func.h"

class RegionPresenter;

/// Decoration that shows only while its cell is near the player's land. Inject it after the presenter has started.
class Occludee : public Component {
public:
    void Construct(Ref<RegionPresenter> region, std::shared_ptr<BuildingCoordinatesFunc> coordinates);
    /// Empty until the first decision.
    std::optional<bool> State() const { return _state; }

protected:
    virtual void CullingChanged(bool visible) = 0;

private:
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated();

    MaskChunkPtr _chunk;
    Vec2i _relative;
    Subscription _sub;
    std::optional<bool> _state;
};

class GfxOccludee : public Occludee {
public:
    Ref<SceneObject> _gfx;

private:
    void CullingChanged(bool visible) override { _gfx->SetActive(visible); }
};

class GfxsOccludee : public Occludee {
public:
    std::vector<Ref<SceneObject>> _gfxs;

private:
    void CullingChanged(bool visible) override {
        for (const auto& gfx : _gfxs) gfx->SetActive(visible);
    }
};
