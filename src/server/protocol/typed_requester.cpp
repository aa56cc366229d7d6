/*
 * Sends requests and suspends each caller until a reply, a time-out, a dropped text or the end of
 * the sign-in. Request registers a container under the message id, sends and waits; OnMessage
 * finds the container by id and applies the reply, which sets the attempt's promise and so resumes
 * Request. The attempts of one request share its id and container, so a late answer to the first
 * still ends the third.
 */
#include "server/protocol/typed_requester.h"

#include "foundation/log/log.h"

/// Where the reply to one request lands, whichever attempt it answers.
class TypedRequester::Container {
public:
    Container(std::string id, PayloadReader read) : _id(std::move(id)), _read(std::move(read)) {}

    bool WaitingForResponse() const { return _waitingForResponse; }
    const std::optional<Error>& ReplyError() const { return _error; }

    /// Ends with the reply, with the attempt's time, or on the frame after cancellation.
    Task<> WaitFor(CancellationToken token) {
        if (_attempt && !_attempt->IsDone()) throw InvalidOperationError("Request " + _id + " already awaited");
        const Promise<> attempt = _attempt.emplace();
        // The timer holds the promise of its own attempt, so one that fires late cannot end the
        // attempt after it.
        engine::UnscaledSeconds(kTimeoutMs / 1000.0, std::move(token)).Then([attempt] { attempt.Set(); });
        return attempt.GetTask();
    }

    /// The text never left, so no answer can come. The caller hears of it on the next frame, once the link that
    /// dropped it has opened.
    void Unsent() {
        // A reply that has already been applied stands.
        if (!_waitingForResponse) return;
        _error = Error{std::string(Error::ClientNotSentCode), NotSentText(_id)};
        _waitingForResponse = false;
        // There is no attempt yet if the text is dropped during the send itself; Request then sees
        // that the matter is settled and does not wait.
        if (_attempt) engine::NextFrame().Then([attempt = *_attempt] { attempt.Set(); });
    }

    static std::string NotSentText(const std::string& id) {
        return Format("Request id: {0} never went: its link went first.", id);
    }

    void Apply(const Message& reply) {
        if (!_waitingForResponse) throw InvalidOperationError("Request " + _id + " already applyed (has response)");
        // Read before anything changes: if the reader throws, the request goes on waiting and can
        // still take another reply.
        if (!reply.IsError()) _read(reply);
        _error = reply.error;
        // Cleared before the promise is set, because Request resumes inside Set and tells a reply
        // from a time-out by this flag.
        _waitingForResponse = false;
        if (_attempt) _attempt->Set();
    }

private:
    std::string _id;
    PayloadReader _read;
    std::optional<Promise<>> _attempt;
    std::optional<Error> _error;
    bool _waitingForResponse = true;
};

TypedRequester::TypedRequester(std::shared_ptr<IMessageExchanger> exchanger, TimeoutAction timeout)
    : _messageExchanger(std::move(exchanger)), _timeout(std::move(timeout)) {
    _messageExchanger->Received().Add(this, &TypedRequester::OnMessage);
}

void TypedRequester::EndSignIn() {
    if (_disposed) return;
    _cancellation.Cancel();
    // Waiting requests keep the cancelled token of the old source, while later ones get a live
    // token from the new one.
    _cancellation = {};
}

void TypedRequester::Dispose() {
    if (std::exchange(_disposed, true)) return;
    _cancellation.Cancel();
    _messageExchanger->Received().Remove(this);
    _timeout = nullptr;
}

Task<std::optional<Error>> TypedRequester::Request(Message message, int priority, bool repeatable, PayloadReader read) {
    const CancellationToken ended = _cancellation.Token();
    const auto container = std::make_shared<Container>(message.id, std::move(read));
    // Registered before the first send, so that a reply finds it however soon it comes.
    _containers.emplace(message.id, container);
    // What must not happen twice goes on the link it was asked on, or not at all.
    const bool thisLinkOnly = !repeatable;
    std::shared_ptr<IQueuedText> queued;
    // Each attempt waits 7 seconds, so a repeatable request gives up after 3 * 7 = 21 and any
    // other after 7.
    for (int attempts = repeatable ? kRepeatableAttempts : 1; attempts > 0; --attempts) {
        if (thisLinkOnly) {
            // Holds the container weakly, so a text dropped after its request has ended changes
            // nothing.
            queued = _messageExchanger->SendOnThisLink(message, priority, [waiting = std::weak_ptr(container)] {
                if (const auto container = waiting.lock()) container->Unsent();
            });
        } else {
            _messageExchanger->Send(message, priority);
        }
        if (container->WaitingForResponse()) co_await container->WaitFor(ended);
        if (!container->WaitingForResponse() || ended.IsCancelled()) break;
    }
    // From here on, a late reply finds no container and is ignored.
    _containers.erase(message.id);

    // Asked before cancellation, so a request that was answered keeps its answer even if the
    // sign-in has ended since.
    if (!container->WaitingForResponse()) co_return container->ReplyError();
    if (ended.IsCancelled()) {
        co_return Error{std::string(Error::ClientDisposedCode), "Request id: " + message.id + " already disposed."};
    }
    // Given up on while still queued, it is taken back, so that it cannot happen after its caller has moved on.
    if (queued && queued->Withdraw()) {
        co_return Error{std::string(Error::ClientNotSentCode), Container::NotSentText(message.id)};
    }
    const auto text = Format("No response on id: {0} was received within {1} milliseconds.", message.id, kTimeoutMs);
    // Called through a copy, since the action may dispose this requester, which clears the member
    // while it runs.
    if (repeatable && _timeout) engine::Guarded([&] { TimeoutAction{_timeout}(TimeoutException(text)); });
    co_return Error{std::string(Error::ClientTimeoutCode), text};
}

void TypedRequester::OnMessage(const Message& message) {
    const auto found = _containers.find(message.id);
    if (found == _containers.end()) return;
    // Keeps the container alive through Apply, during which the resumed Request erases it from the
    // map.
    const auto container = found->second;
    container->Apply(message);
}

Error ITypedRequester::Unreadable(std::string_view label, std::string_view why) {
    const std::string text = Format("The answer to \"{0}\" cannot be read: {1}", label, why);
    Log<TypedRequester>::Warn(text);
    return {std::string(Error::ClientUnreadableCode), text};
}

void ITypedRequester::NameLeftOut(std::string_view label, const std::vector<ReadableRows::LeftOut>& leftOut) {
    for (const auto& [place, why] : leftOut) {
        Log<TypedRequester>::Warn(
            Format("The answer to \"{0}\" leaves out its {1}, which cannot be read: {2}", label, place, why));
    }
}
