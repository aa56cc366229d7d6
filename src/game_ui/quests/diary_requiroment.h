#pragma once

#include "foundation/timing/time_utils.h"
#include "game_ui/quests/requiroment_preview.h"
#include "state/client_catalogs/requiroment_description_catalog.h"
#include "windows/timers/timer.h"

/// The line of a diary entry that is always in view.
class DiaryRequiroment : public Component {
public:
    /// A quest with this long to run, 60 days, shows no countdown.
    static constexpr int64_t _infinityDuration = 5'184'000'000;

    Ref<ui::Text> _label;
    Ref<RequiromentPreview> _preview;
    Ref<Timer> _timer;

    void Init(const UnitPtr<QuestsManager::Quest>& quest) {
        _sub.Dispose();
        _sub = Follow(*quest, this, &DiaryRequiroment::UpdateInfo);
        _preview->Init(quest);
    }

private:
    void OnDestroy() override { _sub.Dispose(); }

    void UpdateInfo(const QuestsManager::Quest& quest) {
        _label->SetText(Global<RequiromentDescriptionCatalog>()[quest].GetShort(quest.details.Req()));
        if (quest.expires && *quest.expires - TimeUtils::UnixNowMs() < _infinityDuration) {
            _timer->SetTimer(*quest.expires);
        } else {
            _timer->Disable();
        }
    }

    Subscription _sub;
};
