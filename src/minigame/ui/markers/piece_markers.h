/*
 * Declares the markers that stand over single pieces, each with a spawner that sits on the piece.
 * Enabling the spawner creates the marker and passes the piece to Init; disabling it destroys the
 * marker. The widget references are public for a template to fill in, while the piece, where one
 * is kept, is private and set by Init.
 */
#pragma once

#include "minigame/ui/markers/marker.h"

namespace Emberfold {

// Declarations are enough here, as the pieces appear only in references, Refs and template
// arguments.
class AutoEggSpawner;
class Destructable;
class Digger;
class EggSpawner;
class GateOpened;
class GigaGateOpened;
class TimeskipDrop;

/// The countdown to the next free egg.
class AutoEggSpawnerUI final : public UI::Marker {
public:
    Ref<ui::Text> _level, _timeLeft;
    Ref<ui::Image> _progress;
    // Active only while the spawner says that automatic spawning is available.
    Ref<SceneObject> _spawnAvalableRoot;

    void Init(AutoEggSpawner& spawner);

private:
    void OnUpdate() override;

    // Null until Init, and the update does nothing while it is.
    Ref<AutoEggSpawner> _autoEggSpawner;
};
using AutoEggSpawnerUISpawner = MarkerSpawner<AutoEggSpawnerUI, AutoEggSpawner>;

/// What the player has won and that waits by the nest for a free cell, while anything does.
class WaitingRewardsUI final : public UI::Marker {
public:
    // Switched off when nothing waits; the icon and count then keep their last values unseen.
    Ref<SceneObject> _waitingRoot;
    Ref<ui::Image> _icon;
    Ref<ui::Text> _count;

    void Init(EggSpawner& nest);

private:
    void Refresh();
};
using WaitingRewardsUISpawner = MarkerSpawner<WaitingRewardsUI, EggSpawner>;

/// A piece's level while it is whole; then its health and how long it will last.
class DestructableUI final : public UI::Marker {
public:
    Ref<ui::Text> _level, _timeToKill;
    // After a refresh exactly one of the first two is active. The third depends on the remaining
    // time alone.
    Ref<SceneObject> _damagedRoot, _fullHpRoot, _timeToKillRoot;
    Ref<ui::Image> _hp;

    void Init(Destructable& destructable);

private:
    void Refresh();

    Ref<Destructable> _destructable;
};
using DestructableUISpawner = MarkerSpawner<DestructableUI, Destructable>;

// Shows nothing but the level, which the dragon's event hands over with each change.
class DragonUI final : public UI::Marker {
public:
    Ref<ui::Text> _level;

    void Init(Digger& dragon);
};
using DragonUISpawner = MarkerSpawner<DragonUI, Digger>;

class TimeskipMarker final : public UI::Marker {
public:
    Ref<ui::Text> _time;

    void Init(TimeskipDrop& timeskip);

private:
    void Refresh();

    // Kept because the time is read from the drop again at each change of level.
    Ref<TimeskipDrop> _timeskip;
};
using TimeskipMarkerSpawner = MarkerSpawner<TimeskipMarker, TimeskipDrop>;

class OpenedGateUI final : public UI::Marker {
public:
    Ref<ui::Button> _open;

    void Init(GateOpened& gate);
};
using OpenedGateUISpawner = MarkerSpawner<OpenedGateUI, GateOpened>;

class GigaGateOpenedUI final : public UI::Marker {
public:
    Ref<ui::Button> _changeLevel;

    ui::Box& Button() const { return *_changeLevel; }
    // Keep a copy and compare it later to learn whether the button was tapped in between.
    const TapToken& TapCondition() const { return _tapCondition; }
    void Init(GigaGateOpened& gate);

private:
    TapToken _tapCondition;
};

class GigaGateOpenedUISpawner final : public MarkerSpawner<GigaGateOpenedUI, GigaGateOpened> {
public:
    // Inside this class the method's name hides the marker type of the same name, so the type has
    // to be written with its namespace.
    const Ref<Emberfold::GigaGateOpenedUI>& GigaGateOpenedUI() const { return Instance(); }
};

} // namespace Emberfold
