#pragma once

#include "engine/ui/button.h"
#include "foundation/prelude.h"

class ContestRoomManager;
class LocalizedTextArgs;
class WindowsManager;

/// Counts down to the start of the next contest, or to the end of the one that the player is in. In between, it
/// offers a ticket.
class ScheduleMarker : public Component {
public:
    /// Each gets the days and hours that are left.
    std::vector<Ref<LocalizedTextArgs>> _args;
    Ref<ui::Image> _fill;
    Ref<SceneObject> _waitRoot;
    Ref<SceneObject> _limboRoot;
    Ref<SceneObject> _activeRoot;
    Ref<ui::Button> _activateTicket;

    void Construct(std::shared_ptr<ContestRoomManager> contestRoom, std::shared_ptr<WindowsManager> windows);

private:
    INJECT(Construct);

    void OnUpdate() override;
    void ShowCountdown(int64_t seconds);

    std::shared_ptr<ContestRoomManager> _contestRoom;
    std::optional<int64_t> _previous;
};
