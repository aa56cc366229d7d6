#pragma once

#include "foundation/prelude.h"

class ITypedExchanger;
class WebSocketExchanger;

/// Commands on the running game, which the debug menu offers.
class TestUtils final : public Component {
public:
    /// The custom message: its action label, and its data as JSON text.
    std::string _message = "ping";
    std::string _data = "{}";

    Task<> ReloadGame();
    Task<> Reconnect();
    /// Throws, and sends nothing, when the data is not JSON.
    void SendCustomMessage();
    void SendCustomMessages();
    /// Forgets everything that both games keep on the device.
    void ClearLocalStorage();

private:
    void Construct(std::shared_ptr<WebSocketExchanger> exchanger, std::shared_ptr<ITypedExchanger> typedExchanger);
    INJECT(Construct);

    std::shared_ptr<WebSocketExchanger> _exchanger;
    std::shared_ptr<ITypedExchanger> _typedExchanger;
};
