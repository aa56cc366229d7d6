/*
 * Publishes and returns serverTime minus clientTime from the reply: 1500 and 1200 give 300.
 */
#include "state/account/server_time_mamager.h"

Task<int64_t> ServerTimeMamager::Update(int64_t deviceTimeMs) {
    const auto reply = co_await Send<Response>(Action::Repeatable("getTimeData"), Request{deviceTimeMs});
    _delta.Update(reply.Result.GetDelta());
    co_return reply.Result.GetDelta();
}
