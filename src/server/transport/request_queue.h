#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/transport/connection.h"

class IRequest {
public:
    virtual ~IRequest() = default;

    virtual const std::string& Data() const = 0;
    /// Says that the text begins to go out: from now on the server may have some of it.
    virtual void Leaving() = 0;
    /// Says that the text has really been sent, which takes it out of its queue.
    virtual void Сonfirm() = 0;
};

/// Outgoing texts. One stays here until it is confirmed, so it outlasts a connection that fails in mid-send, unless
/// it was queued for one connection only.
class RequestQueue {
public:
    void Add(std::string text, int priority);
    /// Until the next `NewLink`.
    std::shared_ptr<IQueuedText> AddForThisLink(std::string text, int priority, IExchanger::Unsent unsent);
    bool HaveRequests(int minimumPriority) const { return Get(minimumPriority) != nullptr; }
    /// The oldest request of the highest priority, if that reaches the minimum.
    std::shared_ptr<IRequest> Get(int minimumPriority) const;
    /// Drops every request. One that is being sent meanwhile can still be confirmed, which then does nothing.
    void Clear() { _requests = std::make_shared<Requests>(); }
    /// A new connection stands: drops what was queued for the one before, and tells the senders of those that never
    /// began to go.
    void NewLink();

private:
    class Request;
    using Requests = std::vector<std::shared_ptr<Request>>;

    std::shared_ptr<Requests> _requests = std::make_shared<Requests>();
};
