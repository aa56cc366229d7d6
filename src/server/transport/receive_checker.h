#pragma once

#include <deque>

#include "foundation/timing/unit_routine.h"

/// The pump that hands received texts to the game, at one known point of the frame.
class ReceiveChecker : public Component {
public:
    using Queue = std::deque<std::string>;

    /// A handler's exception is logged and costs that one text.
    Signal<const std::string&>& Received() { return _received; }

    /// With no delay it runs every frame.
    void Init(std::shared_ptr<Queue> queue, float delaySeconds, int maxResponsesPerFrame);

private:
    Routine Process(std::shared_ptr<Queue> queue, float delaySeconds, int maxResponsesPerFrame);
    void Deliver(const std::string& text);

    UnitRoutine _process;
    Signal<const std::string&> _received;
};
