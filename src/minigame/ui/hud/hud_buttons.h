#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/save/override_prefs.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/markers/marker.h"

namespace Emberfold {

class EggSpawner;

/// Buys an egg from the nest.
class EggSpawnerButton final : public Component {
public:
    Ref<ui::Text> _money, _level;
    Ref<ui::Button> _button;
    Ref<ui::Image> _image;
    Sprite _canSpawn, _cannotSpawn;
    Ref<SceneObject> _dimmer;

    ui::Box& Button() const { return *_button; }
    bool CanSpawn() const;
    const TapToken& TapCondition() const { return _tapCondition; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<EggSpawner> _eggSpawner;
    TapToken _tapCondition;
};

/// Opens the collection, and counts the cards that can be upgraded.
class CardsButton final : public Component {
public:
    Ref<ui::Button> _button;
    Ref<ui::Image> _image;
    Sprite _unlocked, _locked;
    Ref<SceneObject> _ctaRoot;
    Ref<ui::Text> _readyCardsCount;

    ui::Box& Button() const { return *_button; }
    bool Unlocked() const { return _button->Interactable(); }
    bool ReadyToUp() const { return _readyCards > 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    int _readyCards = 0;
};

/// A button that shows a lock until its feature opens.
class LockableButton : public Component {
public:
    Ref<ui::Button> _button;
    Ref<SceneObject> _enableRoot, _lockedRoot;

protected:
    void ShowUnlocked(bool unlocked);
};

class IncomeMultiplicatorButton final : public LockableButton {
public:
    Ref<SceneObject> _cta;
    Ref<ui::Text> _info;
    int _minLevelHumanIndex = 4;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

class ShuffleButton final : public LockableButton {
public:
    /// From this castle on it is open; from the other, once that many bastions are taken.
    static constexpr int _minLevelHumanIndexWithMines = 4, _minOpenedMinesCount = 2, _minLevelHumanIndex = 5;

    Ref<SceneObject> _freeShuffle;
    Ref<ui::Text> _count;
    Ref<ui::Box> _buttonRect;

    ui::Box& ButtonRect() const { return *_buttonRect; }
    bool Active() const;
    bool FreeSpin() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

namespace UI::Windows {

/// Opens the store, and reports its offer as shown when that first becomes possible.
class OfferButton final : public LockableButton {
public:
    int _minLevelHumanIndex = 4;
    IAPID _IAPID{};

private:
    void OnEnable() override;
    void OnUpdate() override;

    OverridePrefs<bool> _offerShown{"OfferButton_offerShown"};
};

} // namespace UI::Windows
} // namespace Emberfold
