#pragma once

#include <functional>

#include "engine/prelude.h"
#include "foundation/timing/unit_routine.h"

namespace Emberfold {

/// Tells whether the game server can be reached.
class NetworkStatus final : public Component {
public:
    /// An http:// or https:// address.
    std::string _checkAddress;

    /// While a check is running, another is answered false at once.
    void Check(std::function<void(bool connected)> callback);

private:
    Routine Process(std::function<void(bool)> callback);

    UnitRoutine _process;
};

} // namespace Emberfold
