#pragma once

#include <functional>

#include "windows/framework/window.h"
#include "windows/lootbox/reward_collection.h"
#include "windows/lootbox/reward_display.h"

/// The chest on the contest's stage.
class Chest : public Component {
public:
    AnimationContainer _rize, _open, _secondOpen;

    void Rize() {
        _rize.Play();
        _opened = false;
    }
    void Open() { (std::exchange(_opened, true) ? _secondOpen : _open).Play(); }

private:
    bool _opened = false;
};

/// The invitation to tap the chest.
class LootboxWindowInfo : public Component {
public:
    AnimationContainer _show, _hide;

    void Show() {
        if (!std::exchange(_shown, true)) _show.Play();
    }
    void Hide() {
        if (std::exchange(_shown, false)) _hide.Play();
    }

private:
    bool _shown = false;
};

/// Opens a contest's chest tap by tap: one card for each prize, then all of them together.
class LootboxWindow : public Window {
public:
    /// Turns the camera towards the chest without moving it.
    struct CameraRotator {
        float _duration = 0;
        Ref<SceneObject> _camera, _target;

        void LookAt(Vec3 offset, Component& host);

    private:
        UnitRoutine _process;
    };

    Ref<ui::Button> _next;
    Ref<LootboxWindowInfo> _info;
    Ref<RewardDisplays> _displays;
    Ref<RewardCollection> _collection;
    CameraRotator _rotator;
    /// From the chest to what the camera looks at in each phase.
    Vec3 _infoOffset, _displayOffset, _collectionOffset;

    /// The window stays open after `onDone`.
    void Init(LootboxRewards rewards, SceneObject& camera, Ref<Chest> chest, std::function<void()> onDone);

private:
    /// One tap ends one wait, and taps in between count as one.
    struct Trigger {
        bool _trigger = false;

        void Set() { _trigger = true; }
        engine::Wait Wait() {
            return Until([this] { return std::exchange(_trigger, false); });
        }
    };

    Routine Process(LootboxRewards rewards, Ref<Chest> chest, std::function<void()> onDone);

    Trigger _trigger;
    UnitRoutine _process;
};
