#pragma once

#include "server/protocol/message_exchanger.h"
#include "server/protocol/response.h"

/// Requests that await a reply. A refusal, a time-out, a request that never went and disposal all come back as a
/// response, never as an exception.
class ITypedRequester {
public:
    virtual ~ITypedRequester() = default;

    /// Reads the reply's payload as a `T`, if one is named. A repeatable request is sent up to three times, so the
    /// server must be able to take it twice.
    template <class T = void>
    Task<Response<T>> Send(std::string_view label, Json data, int priority, bool repeatable) {
        return Send<T>(Message::Create(label, std::move(data)), priority, repeatable);
    }

    /// The same for a message whose id the caller keeps: sent again later, even by a later run, it is the same request
    /// to the server, which then answers without doing it twice.
    template <class T = void>
    Task<Response<T>> Send(Message message, int priority, bool repeatable) {
        const auto response = std::make_shared<Response<T>>();
        const auto unreadable = std::make_shared<std::optional<Error>>();
        PayloadReader read = [response, unreadable, label = message.action](const Message& reply) {
            if constexpr (!std::is_void_v<T>) *unreadable = ReadPayload(label, reply, response->Result);
        };
        response->Error = co_await Request(std::move(message), priority, repeatable, read);
        if constexpr (!std::is_void_v<T>) {
            if (!response->Error && *unreadable) {
                response->Error = std::move(*unreadable);
                response->Result = {};
            }
        }
        response->Success = !response->Error;
        co_return std::move(*response);
    }

protected:
    /// A reply's rows that cannot be read are left out and named in the log. A reply that cannot be read at all ends
    /// its request at once with the code "CLIENT_UNREADABLE": the link is sound, so it is neither asked again nor
    /// taken for a lost connection.
    template <class T>
    static std::optional<Error> ReadPayload(std::string_view label, const Message& reply, T& result) {
        std::vector<ReadableRows::LeftOut> leftOut;
        try {
            result = reply.DataAs<T>(leftOut);
        } catch (const std::exception& error) {
            return Unreadable(label, error.what());
        }
        NameLeftOut(label, leftOut);
        return std::nullopt;
    }
    static Error Unreadable(std::string_view label, std::string_view why);
    static void NameLeftOut(std::string_view label, const std::vector<ReadableRows::LeftOut>& leftOut);

    /// Given a successful reply. If it throws, that reply does not count.
    using PayloadReader = std::function<void(const Message&)>;

    virtual Task<std::optional<Error>> Request(Message message, int priority, bool repeatable, PayloadReader read) = 0;
};

struct TimeoutException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Matches replies to requests by id.
///
/// A caller resumes inside the delivery of its reply, so it has applied the reply before any later push is heard.
/// After `Dispose` or `EndSignIn` it resumes on the next frame, when the services that go with the requester, or what
/// the sign-in had on screen, have gone too.
class TypedRequester : public Object, public ITypedRequester, public IDisposable {
public:
    /// Called when the last attempt of a repeatable request has gone unanswered.
    using TimeoutAction = std::function<void(const std::exception&)>;

    static constexpr int64_t kTimeoutMs = 7000;
    static constexpr int kRepeatableAttempts = 3;

    TypedRequester(std::shared_ptr<IMessageExchanger> exchanger, TimeoutAction timeout);

    /// Ends every request still waiting as disposal would, while later ones go on as before: none of them is sent
    /// again or calls the time-out action, so nothing that one sign-in asked for is repeated under the next.
    void EndSignIn();
    void Dispose() override;

private:
    class Container;

    Task<std::optional<Error>> Request(Message message, int priority, bool repeatable, PayloadReader read) override;
    void OnMessage(const Message& message);

    std::shared_ptr<IMessageExchanger> _messageExchanger;
    TimeoutAction _timeout;
    /// The requests that wait, by id.
    std::unordered_map<std::string, std::shared_ptr<Container>> _containers;
    /// Ends the waits of the present sign-in.
    CancellationSource _cancellation;
    bool _disposed = false;
};
