/*
 * Declares the link at the level of messages, as an interface and as its implementation over a
 * text exchanger. Replies and pushes come through one shared signal, so a subscriber is called for
 * both and must pick out its own by id or by action.
 */
#pragma once

#include "server/protocol/message.h"
#include "server/transport/connection.h"

class IMessageExchanger {
public:
    virtual ~IMessageExchanger() = default;

    /// Every message, reply or push.
    virtual Signal<const Message&>& Received() = 0;
    virtual void Send(const Message& message, int priority) = 0;
    /// Goes out on the present connection or never (`IExchanger::SendOnThisLink`).
    virtual std::shared_ptr<IQueuedText> SendOnThisLink(const Message& message, int priority,
                                                        IExchanger::Unsent unsent) = 0;
};

/// Turns messages into texts and back.
class MessageExchanger : public Object, public IMessageExchanger, public IDisposable {
public:
    explicit MessageExchanger(std::shared_ptr<IExchanger> exchanger);

    Signal<const Message&>& Received() override { return _received; }
    void Send(const Message& message, int priority) override;
    std::shared_ptr<IQueuedText> SendOnThisLink(const Message& message, int priority,
                                                IExchanger::Unsent unsent) override;
    // Only stops the listening: the exchanger is shared and is left as it is, and sending still
    // passes through to it.
    void Dispose() override;

private:
    void OnText(const std::string& text);

    std::shared_ptr<IExchanger> _exchanger;
    Signal<const Message&> _received;
};
