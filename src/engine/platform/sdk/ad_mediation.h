#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/sdk/sdk.h"

namespace engine {

/// A report that may be raised on any thread.
template <class... Args>
class ThreadedReport {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler is called for as long as the result is kept.
    [[nodiscard]] std::shared_ptr<void> Listen(Handler handler) {
        const auto kept = std::make_shared<Handler>(std::move(handler));
        const std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [](const auto& entry) { return entry.expired(); });
        _handlers.push_back(kept);
        return kept;
    }

    void operator()(Args... args) {
        const std::lock_guard lock(_mutex);
        for (const auto& entry : _handlers) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::mutex _mutex;
    std::vector<std::weak_ptr<Handler>> _handlers;
};

/// Rewarded videos. By itself it initialises and then never has a video.
class AdMediation : public Object {
public:
    enum class LogLevel { Debug, Verbose };

    /// With the errors, if there were any.
    ThreadedReport<const std::vector<std::string>&> initialized;
    ThreadedReport<> loaded;
    /// Every Show ends in one of these two.
    ThreadedReport<> finished;
    ThreadedReport<> showFailed;

    virtual std::string Name() const { return "Ads"; }
    virtual void SetLogLevel(LogLevel) {}
    /// What the service tells the game server when a video has been watched.
    virtual void SetUserId(const std::string&) {}
    virtual void Initialize(const std::string& /*appKey*/, int /*adKinds*/) { initialized({}); }
    /// An empty placement is the default one.
    virtual void Show(int /*adKind*/, const std::string& /*placement*/) { showFailed(); }
};

} // namespace engine
