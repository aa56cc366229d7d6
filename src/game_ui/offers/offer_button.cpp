/*
 * Shows an offer on its button and, for the temporary kind, counts down to its end in whole
 * minutes.
 */
#include "game_ui/offers/offer_button.h"

#include "foundation/storage/prefs_data.h"
#include "foundation/timing/time_utils.h"
#include "state/client_catalogs/offer_frames_catalog.h"

namespace Core::UI::Windows::Market {
namespace {

/// Tells this run of the game from every other.
struct SessionSeed {
    int value = Random::Shared().Range(0, INT32_MAX);
};

} // namespace

void OfferButton::SetCurrentOffer(const Offer& offer) {
    _activeRoot->SetActive(HavePreviousSessions());
    _show->SetListener(this, [this, offer] { Open(offer); });
    _frame->SetSprite(Global<OfferFramesCatalog>()[offer.Frame]);
    _timerRoot->SetActive(offer.Temporaly);
    _end = offer.Expires;
}

bool OfferButton::HavePreviousSessions() const {
    const int seed = Global<SessionSeed>().value;
    // The seed is also the default, so the result is true only if the stored number came from
    // another run.
    return PrefsData<int>(Format("OfferButton_{0}", _tempOffer ? "True" : "False"), seed).Value() != seed;
}

void OfferButton::OnUpdate() {
    if (!_tempOffer) return;
    const int64_t minutes = std::max<int64_t>(0, _end - TimeUtils::UnixNowMs()) / 60'000;
    // The optional starts empty, so the first update always writes. With 5,430,000 ms left,
    // minutes is 90 and the text gets 1 and 30.
    if (std::exchange(_totalMinutes, minutes) != minutes) _timer->SetArgs(minutes / 60, minutes % 60);
}

} // namespace Core::UI::Windows::Market
