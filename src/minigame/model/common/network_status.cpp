/*
 * Reduces a web request to a yes or no for a callback, with one request running at a time.
 */
#include "minigame/model/common/network_status.h"

#include "engine/platform/network/http.h"

namespace Emberfold {
namespace {

Task<bool> Answers(std::string address) {
    try {
        co_return !(co_await engine::HttpGet(std::move(address))).IsError();
    } catch (const std::runtime_error&) {
        // A request that throws this way counts as no answer, so the callback is still called.
        co_return false;
    }
}

} // namespace

void NetworkStatus::Check(std::function<void(bool)> callback) {
    if (_process.Running()) return callback(false);
    _process.Start(Process(std::move(callback)), *this);
}

Routine NetworkStatus::Process(std::function<void(bool)> callback) {
    callback(co_await Answers(_checkAddress));
}

} // namespace Emberfold
