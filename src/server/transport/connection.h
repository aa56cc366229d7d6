#pragma once

#include "engine/prelude.h"

/// A queued text that its sender may still take back.
class IQueuedText {
public:
    virtual ~IQueuedText() = default;

    /// Takes the text out of its queue unless it has begun to go. True when none of it ever left.
    virtual bool Withdraw() = 0;
};

/// Whole texts, to and from the server.
class IExchanger {
public:
    /// Told that a text went nowhere.
    using Unsent = std::function<void()>;

    virtual ~IExchanger() = default;

    virtual Signal<const std::string&>& Received() = 0;
    /// Only queues the text, so it works in any state.
    virtual void Send(std::string text, int priority) = 0;
    /// Queues a text that may go out only on the present connection: an act asked for on a link that went, or while
    /// none stood, must not reach the server after its sender was given up on, nor be carried out on what the game
    /// shows once it has read the server again. The next connection drops it if it is still waiting then, and tells
    /// `unsent` unless some of it may have left already.
    virtual std::shared_ptr<IQueuedText> SendOnThisLink(std::string text, int priority, Unsent unsent) = 0;
};

/// Control over the link. It never reconnects by itself.
class IConnection {
public:
    static constexpr int kOrdinaryPriority = 0;
    /// What may leave a fresh connection before the player has signed in on it.
    static constexpr int kSignInPriority = 1;

    virtual ~IConnection() = default;

    virtual Signal<>& Connected() = 0;
    /// May be raised more than once for one loss; never for a connection that the game itself ended.
    virtual Signal<>& Disconnected() = 0;

    /// The send gate: texts of a lower priority stay queued.
    virtual int MinimumPriority() const = 0;
    virtual void SetMinimumPriority(int priority) = 0;

    /// Ends the present connection and opens another, to the next address if asked. False when the network fails.
    virtual Task<bool> Connect(bool changeUrl) = 0;
    virtual void ForceDisconnect() = 0;
    /// Forgets every text that waits to be sent, so that what was asked for under a sign-in that has ended never goes
    /// out under the next. A text already on its way still goes.
    virtual void DropQueued() = 0;
    Task<bool> Reconnect() { return Connect(false); }
};
