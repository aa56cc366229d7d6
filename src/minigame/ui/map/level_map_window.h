#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "minigame/model/map/map_castle.h"
#include "minigame/model/save/override_prefs.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// The castles as stations on a path, with a dragon on the pedestal of the one being played. When a castle has fallen
/// since the map last showed, the map breaks it and the dragon flies on to the next.
class LevelMapWindow final : public FeatureWindow<LevelMapWindow> {
public:
    /// In the order in which they are played.
    std::vector<Ref<MapCastle>> _castles;
    Ref<SceneObject> _figure;
    /// Sees the map alone, which lies far from the board, and draws it under the window's controls.
    Ref<engine::Camera> _camera;
    /// What the camera keeps in sight, in the world.
    engine::Bounds _view;
    /// The height of the controls along the top, in layout units, which the map stays below.
    float _topInset = 0;
    /// Belongs to the window, though it lies outside the canvas.
    Ref<SceneObject> _world;
    Ref<ui::Canvas> _controls;
    /// The castles' names; the subtitle gives the number and name of the one being played.
    std::vector<std::string> _names;
    Ref<ui::Text> _subtitle;
    /// Before the castle falls, and between its fall and the flight.
    float _pauseSeconds = 0.6f;
    float _walkSeconds = 2.2f;

    void Init();
    /// The fall of a castle and the flight after it are playing.
    bool Conquering() const { return _conquest.IsRunning(); }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    Routine Conquer(int fallen);
    void Frame();

    /// The castle that the map showed last, counted from 0.
    OverridePrefs<int> _shownLevel{"LevelMap_shownLevel", 0};
    RoutineHandle _conquest;
    Vec2 _framedFor;
};

} // namespace Emberfold
