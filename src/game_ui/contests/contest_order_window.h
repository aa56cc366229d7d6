#pragma once

#include "engine/ui/widgets.h"
#include "foundation/widgets/localized_text_args.h"
#include "server/records/order.h"
#include "windows/framework/window.h"

class CompetitionsTimer;
class ContestRoomManager;
class GameAnalytics;
class OrderWindow;

/// What an order is worth in a contest. Hidden for an order without points.
class PointsDisplay : public Component {
public:
    Ref<SceneObject> _root;
    Ref<LocalizedTextArgs> _amount;

    void Init(const Order& order);
};

/// An order window, with the contest's clock and points around it.
class ContestOrderWindow : public Window {
public:
    std::vector<Ref<ui::Button>> _close;
    Ref<ui::Button> _rating;
    Ref<ui::Text> _eventName;
    Ref<CompetitionsTimer> _timer;
    Ref<OrderWindow> _orderInfo;
    Ref<PointsDisplay> _points;
    Ref<SceneObject> _empyRoomRoot, _existRoomRoot;

    /// May be called again, with the next order.
    void Init(const Order& order, std::function<void()> onApplyed, std::function<void()> onCanceled,
              std::function<void(int)> onShifting, int shift);

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<ContestRoomManager> contestRoom,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    std::function<void()> ThenClose(std::function<void()> action);
    void ShowRating();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<ContestRoomManager> _contestRoom;
    std::shared_ptr<GameAnalytics> _analytics;
};
