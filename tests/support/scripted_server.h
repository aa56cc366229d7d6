#pragma once

#include "server/protocol/typed_exchanger.h"
#include "server/protocol/typed_requester.h"

/// The real protocol layers over a make-believe server that a test scripts in literal JSON text. A request is answered
/// on the next frame; one whose label has no script is never answered.
///
///     server.Answer("getWarehouse", R"({"items":[{"itemId":7,"amount":3}]})");
///     const auto warehouse = server.Make<WarehouseManager>();
///     Await(warehouse->Update());
class ScriptedServer {
public:
    struct Sent {
        Message message;
        std::string text;
        int priority = 0;
    };

    ScriptedServer();

    // Each holds for every later request with the label.
    void Answer(const std::string& label, std::string_view data = "null");
    void Refuse(const std::string& label, std::string_view code = "ERR_REFUSED");
    void Ignore(const std::string& label);

    // These three arrive at once, and let a listener's exception through.
    void Push(std::string_view label, std::string_view data);
    void Reply(const Sent& request, std::string_view data);
    void Deliver(const std::string& text);

    /// What the client has sent since either was last called.
    std::vector<Sent> TakeSent();
    std::vector<std::string> TakeLabels();

    template <class Manager, class... Extras>
    std::shared_ptr<Manager> Make(Extras... extras) const {
        return std::make_shared<Manager>(exchanger, requester, std::move(extras)...);
    }

private:
    class Wire;
    std::shared_ptr<Wire> _wire;

public:
    /// How often a repeatable request has used up its attempts.
    int lostConnections = 0;
    std::shared_ptr<MessageExchanger> messages;
    std::shared_ptr<TypedExchanger> exchanger;
    std::shared_ptr<TypedRequester> requester;
};
