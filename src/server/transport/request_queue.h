#pragma once

#include <memory>
#include <string>
#include <vector>

class IRequest {
public:
    virtual ~IRequest() = default;

    virtual const std::string& Data() const = 0;
    /// Says that the text has really been sent, which takes it out of its queue.
    virtual void Сonfirm() = 0;
};

/// Outgoing texts. One stays here until it is confirmed, so it outlasts a connection that fails in mid-send.
class RequestQueue {
public:
    void Add(std::string text, int priority);
    bool HaveRequests(int minimumPriority) const { return Get(minimumPriority) != nullptr; }
    /// The oldest request of the highest priority, if that reaches the minimum.
    std::shared_ptr<IRequest> Get(int minimumPriority) const;
    /// Drops every request. One that is being sent meanwhile can still be confirmed, which then does nothing.
    void Clear() { _requests = std::make_shared<Requests>(); }

private:
    class Request;
    using Requests = std::vector<std::shared_ptr<Request>>;

    std::shared_ptr<Requests> _requests = std::make_shared<Requests>();
};
