#pragma once

#include "minigame/ui/services/ad.h"
#include "minigame/ui/shuffle/shuffle_card.h"
#include "minigame/ui/shuffle/shuffle_timer.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// The Deck of Fortune: rewards are turned over and shuffled, and the player picks one.
class ShuffleWindow final : public FeatureWindow<ShuffleWindow> {
public:
    enum class State { Start, Shuffle, WaitCardClick, ShowingCard };

    Ref<ShuffleTimer> _timer;
    Ref<ui::Text> _description;
    Template<ShuffleCard> _card;
    /// A slot for each result.
    std::vector<Ref<SceneObject>> _cardPaces;
    Ref<SceneObject> _showPoint, _flyCenter;
    Ref<ui::Button> _freeSpin, _adSpin;
    Ref<SceneObject> _freeSpinRoot, _adSpinRoot, _adLoadingRoot;
    /// Seconds. Each card takes the offset longer to turn than the one before.
    float _rotateDuration = 0.35f, _rotateOffset = 0.05f, _flyDuration = 1, _allignDuration = 1;
    std::vector<ShuffleResultPtr> _shuffleResults;
    Ref<ui::Box> _startSpinRect, _cardsRect;

    void Init();
    /// Spends a spin.
    void Shuffle();
    void Shuffle(AdResult result);

    State CurrentState() const { return _state; }
    ui::Box& StartSpinRect() const { return *_startSpinRect; }
    ui::Box& CardsRect() const { return *_cardsRect; }

private:
    void OnUpdate() override { _adLoadingRoot->SetActive(!Ad::Ready()); }
    std::vector<ShuffleResultPtr> GetResults() const;
    void UpdateButtons();
    void AllignCards();
    Ref<ShuffleCard> PickedCard() const;
    Routine Process();
    Routine MixCards();

    State _state = State::Start;
    RoutineHandle _process;
    std::vector<Ref<ShuffleCard>> _shuffleCards;
};

} // namespace Emberfold
