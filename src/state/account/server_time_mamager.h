#pragma once

#include "state/manager_base.h"

/// Measures how far the server's clock is ahead of the device's, in milliseconds.
class ServerTimeMamager : public ManagerBase {
public:
    struct Request {
        int64_t clientTime = 0;
        JSON_FIELDS(Request, clientTime)
    };

    struct Response {
        int64_t serverTime = 0;
        int64_t clientTime = 0;

        int64_t GetDelta() const { return serverTime - clientTime; }
        JSON_FIELDS(Response, serverTime, clientTime)
    };

    using ManagerBase::ManagerBase;

    const IUpdatable<int64_t>& Delta() const { return _delta; }
    /// Takes the device's uncorrected time. A failed request measures 0.
    Task<int64_t> Update(int64_t deviceTimeMs);

private:
    Updatable<int64_t> _delta;
};
