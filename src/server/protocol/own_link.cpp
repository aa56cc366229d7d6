/*
 * Stacks a socket, a message exchanger and a requester for one errand, and takes them down from
 * the top. The caller awaits Open, signs in through the requester, then calls SignedIn to let
 * ordinary requests through.
 */
#include "server/protocol/own_link.h"

#include "server/protocol/message_exchanger.h"
#include "server/transport/web_socket_exchanger.h"

OwnLink::OwnLink(SceneObject& holder, const WebSocketExchangerConfig& config)
    : _socket(std::make_shared<WebSocketExchanger>(holder, config.URI(), config.ResponseMaxLength(),
                                                   config.SendBufferSize(), config.ReceiveBufferSize())),
      _messages(std::make_shared<MessageExchanger>(_socket)),
      // Its requests are sent once; nothing of an errand opens a window over what the player is doing.
      _requester(std::make_shared<TypedRequester>(_messages, nullptr)) {
    _socket->Disconnected().Add(this, [this] { _lost = true; });
}

OwnLink::~OwnLink() {
    Dispose();
}

Task<bool> OwnLink::Open() {
    return _socket->Connect(false);
}

void OwnLink::SignedIn() {
    _socket->SetMinimumPriority(IConnection::kOrdinaryPriority);
}

void OwnLink::Dispose() {
    // The destructor calls this too, so a second call must do nothing.
    if (std::exchange(_disposed, true)) return;
    // Removed first, so that nothing the teardown raises can mark the link as lost.
    _socket->Disconnected().Remove(this);
    _requester->Dispose();
    _messages->Dispose();
    _socket->Dispose();
}

OwnLinks::OwnLinks(SceneObject& holder, WebSocketExchangerConfig config)
    : _holder(Ref<SceneObject>(holder)), _config(std::move(config)) {}

std::shared_ptr<OwnLink> OwnLinks::Open() const {
    return std::make_shared<OwnLink>(*_holder, _config);
}
