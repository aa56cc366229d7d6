#pragma once

#include "engine/ui/widgets.h"
#include "region_view/markers/marker.h"
#include "server/records/user.h"

/// The name and picture of a townhall's owner.
class TownhallMarker : public UI::Markers::Marker {
public:
    Ref<ui::Text> _name;
    /// May be left out.
    Ref<ui::Image> _avatar;
    std::vector<Visibility> _visibility;

    TownhallMarker& Init(const UnitPtr<User>& user);
    void OnZoomChanged(float distance) override;

private:
    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const User& user);

    Subscription _sub;
};
