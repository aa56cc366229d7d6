#pragma once

#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/windows/feature_window.h"
#include "minigame/ui/windows/tap_step.h"

namespace Emberfold {

class GigaGateOpened;

/// Presents the cards that the next castle brings, opens the final chest and then claims the level.
class GigaGateOpenedClaimWindow final : public FeatureWindow<GigaGateOpenedClaimWindow> {
public:
    std::vector<Ref<ui::Button>> _skips;
    Ref<SceneObject> _newCardsRoot;
    Ref<ui::Text> _castleNumber;
    Template<UnlockedCardUIUnit> _card;
    Ref<SceneObject> _preShownPoint, _showPoint, _postShownPoint;
    /// Shown with the last card.
    Ref<SceneObject> _migrationRoot;

    void Init(GigaGateOpened& gate);

private:
    Routine Process(Ref<GigaGateOpened> gate);
    Routine PresentCards();

    TapStep _step;
    RoutineHandle _process;
    std::vector<Ref<UnlockedCardUIUnit>> _spawnedUnits;
};

} // namespace Emberfold
