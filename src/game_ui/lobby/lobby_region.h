/*
 * Keeps a card's three texts in step with one region's record, and can be pointed at another
 * region by calling Init again.
 */
#pragma once

#include "engine/ui/text.h"
#include "foundation/prelude.h"
#include "server/records/region_info.h"

/// A card that follows one region's name and population.
class LobbyRegion : public Component {
public:
    Ref<ui::Text> _name, _players, _selectedName;

    void Init(const IUpdatable<RegionInfo>& region) {
        // Ends the former subscription first, so that two regions never write to the same card.
        _sub.Dispose();
        _sub = Follow(region, this, &LobbyRegion::Show);
    }

private:
    // Follow was given a bare pointer to this component, so the subscription must not outlast it.
    void OnDestroy() override { _sub.Dispose(); }

    void Show(const RegionInfo& region) {
        _name->SetText(region.name);
        _players->SetText(ToText(region.population));
        _selectedName->SetArgs(region.name);
    }

    Subscription _sub;
};
