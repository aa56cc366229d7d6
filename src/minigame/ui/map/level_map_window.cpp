#include "minigame/ui/map/level_map_window.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "minigame/model/game.h"
#include "minigame/ui/audio/audio_player.h"

namespace Emberfold {

using State = MapCastle::State;

void LevelMapWindow::Init() {
    const int count = static_cast<int>(_castles.size());
    if (count == 0) return;
    const int current = std::clamp(Game::CurrentLevelIndex(), 0, count - 1);
    // After the last castle the first comes round again, and nothing has fallen on the way there.
    const bool fallen = _shownLevel.Value() < current;
    _shownLevel.SetValue(current);

    const int standing = fallen ? current - 1 : current;
    for (int i = 0; i < count; ++i) {
        _castles[i]->Init(i < standing ? State::Completed : i == standing ? State::InProgress : State::Locked);
    }
    _castles[standing]->TranzitToPostament(*_figure, false);
    if (current < std::ssize(_names)) _subtitle->SetArgs(current + 1, _names[current]);
    if (fallen) _conquest = StartRoutine(Conquer(standing));
}

Routine LevelMapWindow::Conquer(int fallen) {
    co_await Seconds(_pauseSeconds);
    _castles[fallen]->Complete();
    // The castle's blast carries its own sound.
    SoundPlayer::PlayOn(*_castles[fallen]->_effectOrigin);
    co_await Seconds(_pauseSeconds);
    _castles[fallen]->Tranzit(*_figure, _walkSeconds);
    // The castle's own routine sets the figure down at the path's end in the frame that this wait ends.
    co_await Seconds(_walkSeconds);
    co_await NextFrame();
    _castles[fallen + 1]->Unlock();
    _castles[fallen + 1]->TranzitToPostament(*_figure, true);
}

void LevelMapWindow::OnUpdate() {
    if (engine::Screen::Size() != _framedFor) Frame();
}

void LevelMapWindow::OnDestroy() {
    if (_world) _world->Destroy();
}

/// Keeps the whole map in sight below the window's controls, whatever the screen's shape.
void LevelMapWindow::Frame() {
    _framedFor = engine::Screen::Size();
    constexpr float kMargin = 1.04f;
    const Mat4 toCamera = _camera->WorldToCameraMatrix();
    engine::Rect outline{Vec2(engine::kInfinity), Vec2(-engine::kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? _view.max.x : _view.min.x, corner & 2 ? _view.max.y : _view.min.y,
                         corner & 4 ? _view.max.z : _view.min.z};
        const Vec2 seen = engine::TransformPoint(toCamera, point);
        outline = {glm::min(outline.min, seen), glm::max(outline.max, seen)};
    }
    const float free = std::clamp(1 - _topInset * _controls->ScaleFactor() / std::max(_framedFor.y, 1.f), 0.3f, 1.f);
    const float size = kMargin * std::max(outline.Size().y / (2 * free), outline.Size().x / (2 * _camera->Aspect()));
    _camera->_orthographicSize = size;
    const Vec2 centre = outline.Center() + Vec2(0, size * (1 - free));
    _camera->Node().SetPosition(_camera->Node().TransformPoint({centre, 0}));
}

} // namespace Emberfold
