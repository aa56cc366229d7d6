#pragma once

#include <any>

#include "foundation/reactive/subscription.h"
#include "server/protocol/message_exchanger.h"

/// Messages by label that await no reply: one-way sends and the server's pushes.
class ITypedExchanger {
public:
    virtual ~ITypedExchanger() = default;

    /// Every error that the server reports, whoever asked.
    virtual Signal<const Error&>& ErrorReceived() = 0;

    void Send(std::string_view label, int priority) { Post(Message::Create(label), priority); }
    template <class T>
    void Send(std::string_view label, const T& data, int priority) {
        Post(Message::Create(label, ToJson(data)), priority);
    }

    /// Calls a member function or a lambda for every message with this label that carries no error, replies included,
    /// with the payload read as a `T` if one is named. Its rows that cannot be read are left out, and a payload that
    /// cannot be read at all is not heard by this listener; both are named in the log, and the message goes on to the
    /// others who hear it. The receiver is not kept alive. Adding the same member function of it to a label twice
    /// throws std::invalid_argument.
    template <class T = void, class Receiver, class Handler>
    Subscription AddListener(std::string_view label, Receiver* receiver, Handler handler) {
        Listener listener{.receiver = receiver};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            listener.method = handler;
            listener.sameMethod = [](const std::any& a, const std::any& b) {
                return a.type() == b.type() && std::any_cast<Handler>(a) == std::any_cast<Handler>(b);
            };
        }
        listener.call = [call = engine::Weakly(receiver, std::move(handler))](const Message& message) mutable {
            if constexpr (std::is_void_v<T>) {
                call();
            } else if (auto payload = ReadPush<T>(message)) {
                call(std::move(*payload));
            }
        };
        return Listen(std::string(label), std::move(listener));
    }

protected:
    struct Listener {
        Ref<const Object> receiver;
        std::function<void(const Message&)> call;
        /// A lambda has neither: it repeats nothing.
        std::any method;
        bool (*sameMethod)(const std::any&, const std::any&) = nullptr;

        bool Repeats(const Listener& other) const {
            return receiver == other.receiver && sameMethod && sameMethod(method, other.method);
        }
    };

    /// Nothing when the push cannot be read at all.
    template <class T>
    static std::optional<T> ReadPush(const Message& push) {
        std::vector<ReadableRows::LeftOut> leftOut;
        std::optional<T> payload;
        try {
            payload.emplace(push.DataAs<T>(leftOut));
        } catch (const std::exception& error) {
            Unreadable(push.action, error.what());
            return std::nullopt;
        }
        NameLeftOut(push.action, leftOut);
        return payload;
    }
    static void Unreadable(std::string_view label, std::string_view why);
    static void NameLeftOut(std::string_view label, const std::vector<ReadableRows::LeftOut>& leftOut);

    virtual void Post(const Message& message, int priority) = 0;
    virtual Subscription Listen(std::string label, Listener listener) = 0;
};

class TypedExchanger : public Object, public ITypedExchanger {
public:
    explicit TypedExchanger(std::shared_ptr<IMessageExchanger> exchanger);

    Signal<const Error&>& ErrorReceived() override { return _errorReceived; }

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void Post(const Message& message, int priority) override;
    Subscription Listen(std::string label, Listener listener) override;
    void Unsubscribe(const std::string& label, const std::shared_ptr<Listener>& listener);
    void OnMessage(const Message& message);

    std::shared_ptr<IMessageExchanger> _exchanger;
    std::unordered_map<std::string, Listeners> _listeners;
    Signal<const Error&> _errorReceived;
};
