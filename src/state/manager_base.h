#pragma once

#include "foundation/prelude.h"
#include "server/protocol/typed_exchanger.h"
#include "server/protocol/typed_requester.h"

/// Base of the services that each mirror one of the server's domains.
class ManagerBase : public Object, public IDisposable {
public:
    /// A request's label and how it is sent.
    struct Action {
        std::string_view label;
        bool repeatable = false;
        int priority = IConnection::kOrdinaryPriority;

        /// Must not happen twice: after a time-out, or an answer that cannot be read, the manager asks the server what
        /// came of it.
        static constexpr Action Once(std::string_view label) { return {label, false}; }
        /// Sent again when unanswered; the last time-out opens the lost-connection window.
        static constexpr Action Repeatable(std::string_view label) { return {label, true}; }
        constexpr Action BeforeSignIn() const { return {label, repeatable, IConnection::kSignInPriority}; }
    };

    ManagerBase(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);
    ~ManagerBase() override;

    /// Stops listening to pushes. The state stays readable.
    void Dispose() final;

protected:
    ITypedExchanger& Exchanger() const { return *_exchanger; }
    ITypedRequester& Requester() const { return *_requester; }

    template <class Reply = void, class Data = Json>
    Task<::Response<Reply>> Send(const Action& action, const Data& data = {}) const {
        return Requester().Send<Reply>(action.label, ToJson(data), action.priority, action.repeatable);
    }

    /// Keeps a token until the manager is disposed.
    void AddSub(Subscription token);
    virtual void OnDisposing() {}

private:
    std::shared_ptr<ITypedExchanger> _exchanger;
    std::shared_ptr<ITypedRequester> _requester;
    Subscriptions _subscriptions;
    bool _disposed = false;
};
