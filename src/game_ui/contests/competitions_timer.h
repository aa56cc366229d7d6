#pragma once

#include "engine/ui/widgets.h"
#include "state/contests/contest_room_manager.h"

/// Counts a room's time down, and hides when there is no room or it has ended.
class CompetitionsTimer : public Component {
public:
    /// Each takes the time left as its argument.
    std::vector<Ref<ui::Text>> _time;
    /// Not the timer's own object.
    Ref<SceneObject> _root;
    /// Both optional.
    Ref<ui::Image> _fill;
    Ref<ui::Slider> _slider;

    void Init(const ContestRoomManager::Room& room);

    /// "01.02:03:04", "02:03:04" or "03:04".
    static std::string TimeText(int64_t ms);

private:
    void OnUpdate() override;

    ContestRoomManager::Room _room;
};
