#pragma once

#include "engine/prelude.h"

namespace Core::Managers {

/// Hosts the routines of objects that are not components. It outlives scene loads.
class RoutineRunner : public Component {
public:
    /// Made on first use.
    static RoutineRunner& Instance();

    static RoutineHandle Start(Routine routine);
    static void Stop(const RoutineHandle& handle);
};

} // namespace Core::Managers

using Core::Managers::RoutineRunner;
