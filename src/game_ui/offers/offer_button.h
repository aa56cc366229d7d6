#pragma once

#include "engine/ui/widgets.h"
#include "foundation/widgets/localized_text_args.h"
#include "game_ui/offers/offer_pointer.h"

namespace Core::UI::Windows::Market {

/// The HUD's button for the permanent or for the temporary offer. It stays hidden during the run that first has one.
class OfferButton final : public OfferPointer {
public:
    Ref<ui::Image> _frame;
    Ref<SceneObject> _activeRoot;
    Ref<ui::Button> _show;
    bool _tempOffer = false;
    Ref<SceneObject> _timerRoot;
    /// Takes hours and minutes.
    Ref<LocalizedTextArgs> _timer;

private:
    bool Validate(const Offer& offer) const override { return offer.Temporaly == _tempOffer; }
    void SetCurrentOffer(const Offer& offer) override;
    void ClearOffer() override { _activeRoot->SetActive(false); }
    void OnUpdate() override;
    bool HavePreviousSessions() const;

    int64_t _end = 0;
    std::optional<int64_t> _totalMinutes;
};

} // namespace Core::UI::Windows::Market
