#pragma once

#include "foundation/prelude.h"

/// One end of a flight, in screen pixels.
class FlyingResourcesPointProvider : public Component {
public:
    virtual Vec3 GetPoint(int resourceId) const = 0;
};

/// The currency's counter.
class CurrencyPointProvider final : public FlyingResourcesPointProvider {
public:
    /// As shares of the screen, while there is no counter.
    Vec2 _defaultPosition{0.1f, 0.85f};

    Vec3 GetPoint(int resourceId) const override;
};

/// The HUD's way into the warehouse.
class WarehousePointProvider final : public FlyingResourcesPointProvider {
public:
    /// As shares of the screen, while there is no HUD.
    Vec2 _defaultPosition{0.8f, 0.1f};

    Vec3 GetPoint(int resourceId) const override;
};

/// Where a lone finger last was.
class LastTapPointProvider final : public FlyingResourcesPointProvider {
public:
    Vec3 GetPoint(int) const override { return {_tap, 0}; }

private:
    void OnUpdate() override;

    Vec2 _tap;
};
