#pragma once

#include "state/manager_base.h"

class PingManager : public ManagerBase {
public:
    using ManagerBase::ManagerBase;

    /// Ends with the reply or the last time-out. It needs no sign-in.
    Task<> Ping();
};
