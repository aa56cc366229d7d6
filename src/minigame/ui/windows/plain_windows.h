#pragma once

#include "minigame/ui/windows/window.h"

namespace Emberfold {

namespace UI::Windows {

/// Covers the way into the mini-game until its save is loaded.
class SplashScreenWindow final : public Window {
public:
    Ref<SceneObject> _arrows;
    /// Degrees a second.
    float _rotateSpeed = 1;

private:
    void OnUpdate() override {
        _arrows->SetLocalRotation(_arrows->LocalRotation() * Euler(0, 0, Time::Delta() * _rotateSpeed));
    }
};

} // namespace UI::Windows

/// Swallows every touch while it is open.
class BlockerWindow final : public UI::Window {};

/// Wipes across the screen, calls back while all is covered, wipes off and closes.
class TranzitionWindow final : public UI::Window {
public:
    /// Offsets run along the angle, in lengths of the wipe; at 0 it covers the screen.
    struct Unit {
        int Angle = 0;
        float StartOffset = 0;
        float EndOffset = 0;
        float Duration = 0;
    };

    Ref<ui::Box> _wipe;
    Unit _start, _end;

    void Init(std::function<void()> onTratnzit);

private:
    Routine Process(std::function<void()> onTratnzit);
    Routine UnitProcess(Unit unit);

    std::optional<RoutineHandle> _process;
};

} // namespace Emberfold
