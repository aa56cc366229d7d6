#pragma once

#include "foundation/prelude.h"
#include "services/ads/ad_display.h"

/// Shows one of two objects, by whether an ad can be watched. Either may be empty.
class AdState : public Component {
public:
    Ref<SceneObject> _ready, _waiting;

private:
    void Construct(std::shared_ptr<AdDisplay> ads) {
        Show(false);
        _sub.Dispose();
        _sub = Follow(ads->Ready(), this, &AdState::Show);
    }
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }

    void Show(bool ready) {
        if (_ready) _ready->SetActive(ready);
        if (_waiting) _waiting->SetActive(!ready);
    }

    Subscription _sub;
};
