/*
 * Runs a shuffle from the deal to the payout. Init lays the cards out face up and offers the
 * spins; Shuffle spends one and starts Process, which mixes the cards, deals new results, waits
 * for a pick and its reward, and then reveals the rest. Process polls the cards' Showing and Shown
 * flags, so the cards need not know the window. An index means the same card, slot and result
 * throughout.
 */
#include "minigame/ui/shuffle/shuffle_window.h"

#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

void ShuffleWindow::Init() {
    // The list is emptied first, so another Init replaces the old deck instead of adding to it.
    for (const auto& card : std::exchange(_shuffleCards, {})) card->Node().Destroy();
    for (const auto& result : GetResults())
        _shuffleCards.emplace_back(_card.Instantiate())->Init(result, false, _showPoint);
    AllignCards();

    _freeSpin->SetListener(this, [this] { Shuffle(); });
    _adSpin->SetListener(this,
                         [this] { Ad::Show(engine::Weakly(this, [this](AdResult result) { Shuffle(result); })); });
    UpdateButtons();
    _state = State::Start;
}

void ShuffleWindow::Shuffle() {
    ShuffleTimer::Subtract();
    _process.Stop();
    _process = StartRoutine(Process());
}

void ShuffleWindow::Shuffle(AdResult result) {
    // An ad that ends after the window has closed spends no spin.
    if (result != AdResult::Canceled && IsOpen()) Shuffle();
}

std::vector<ShuffleResultPtr> ShuffleWindow::GetResults() const {
    // The copy is shuffled, and _shuffleResults keeps its order.
    auto results = _shuffleResults;
    Random::Shared().Shuffle(results);
    return results;
}

// Six spins show both buttons, one to five only the ad's, and none hides both.
void ShuffleWindow::UpdateButtons() {
    _freeSpinRoot->SetActive(ShuffleTimer::CanFreeSpin());
    _adSpinRoot->SetActive(ShuffleTimer::CanAdSpin());
    _description->SetText(ShuffleTimer::CanFreeSpin() ? "Claim your daily shuffle!"
                          : ShuffleTimer::CanAdSpin()
                              ? "Shuffle the cards to skip time, spawn dragons and earns crystals!"
                              : "Come back later!");
}

void ShuffleWindow::AllignCards() {
    // There must be at least as many slots as cards, or at() throws.
    for (size_t i = 0; i < _shuffleCards.size(); ++i) _shuffleCards[i]->Allign(*_cardPaces.at(i), _allignDuration);
}

Ref<ShuffleCard> ShuffleWindow::PickedCard() const {
    const auto picked = std::ranges::find_if(_shuffleCards, [](const auto& card) { return card->Showing(); });
    return picked == _shuffleCards.end() ? nullptr : *picked;
}

Routine ShuffleWindow::Process() {
    _state = State::Shuffle;
    // With the buttons hidden, no second spin can be started from them during this one.
    _freeSpinRoot->SetActive(false);
    _adSpinRoot->SetActive(false);
    _description->SetText("");
    co_await MixCards();

    // The rewards are dealt anew behind the backs, so following a card with the eye gains nothing.
    _state = State::WaitCardClick;
    _description->SetText("Choose a card");
    const auto results = GetResults();
    for (size_t i = 0; i < results.size(); ++i) _shuffleCards[i]->Init(results[i], true, _showPoint);
    co_await Until([this] { return static_cast<bool>(PickedCard()); });

    const Ref<ShuffleCard> picked = PickedCard();
    // The other cards get the same results again, but no longer take taps. The picked card is left
    // out, since Init would clear the flags that its show is using.
    for (size_t i = 0; i < results.size(); ++i) {
        if (_shuffleCards[i] != picked) _shuffleCards[i]->Init(results[i], false, _showPoint);
    }
    _state = State::ShowingCard;
    _description->SetText("");
    co_await Until([&] { return picked->Shown(); });
    co_await Seconds(0.5f);

    for (size_t i = 0; i < results.size(); ++i) {
        // Init leaves the faces alone, so the cards still lying on their fronts need a turn; the
        // picked one has had its own. Its reward is paid by now, so it can be dealt to again.
        if (!_shuffleCards[i]->Front()) _shuffleCards[i]->Flip(true, _allignDuration);
        _shuffleCards[i]->Init(results[i], false, _showPoint);
    }
    AllignCards();
    co_await Seconds(_allignDuration);
    _state = State::Start;
    UpdateButtons();
}

Routine ShuffleWindow::MixCards() {
    float turning = _rotateDuration;
    // The exchange hands each card the current time and then adds the offset. Three cards at 0.35
    // and 0.05 take 0.35, 0.40 and 0.45 seconds, and the wait of 0.50 outlasts the slowest.
    for (const auto& card : _shuffleCards) card->Flip(false, std::exchange(turning, turning + _rotateOffset));
    co_await Seconds(turning);

    for (const auto& card : _shuffleCards) card->FlyAround(*_flyCenter);
    SoundPlayer::PlayOn(*_flyCenter);
    co_await Seconds(_flyDuration);

    // This also ends the circling, which would otherwise go on.
    AllignCards();
    co_await Seconds(_allignDuration);
}

} // namespace Emberfold
