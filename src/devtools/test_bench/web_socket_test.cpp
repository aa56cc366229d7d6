#include "devtools/test_bench/web_socket_test.h"

#include "server/transport/credential_mask.h"
#include "server/transport/web_socket_exchanger.h"

void WebSocketTest::OnStart() {
    constexpr int kBufferSize = 4096;
    _requester =
        std::make_shared<WebSocketExchanger>(Node(), std::vector{_uri}, _responseMaxLength, kBufferSize, kBufferSize);
    // Nobody signs in here, which is what opens the send gate in the game.
    _requester->Connected().Add(this, [this] { _requester->SetMinimumPriority(IConnection::kOrdinaryPriority); });
    _requester->Connect(false).Detach();
    _requester->Received().Add(this, &WebSocketTest::Receive);
    _send->onClick.Add(this, &WebSocketTest::Send);
    _restart->onClick.Add(this, &WebSocketTest::Restart);
}

void WebSocketTest::OnUpdate() {
    _status->SetText(_requester->Status());
}

void WebSocketTest::OnDestroy() {
    if (!_requester) return;
    _requester->Received().Remove(this);
    _requester->ForceDisconnect();
}

void WebSocketTest::Send() {
    _requester->Send(_field->GetText(), IConnection::kOrdinaryPriority);
    _field->SetText("");
}

void WebSocketTest::Restart() {
    _requester->ForceDisconnect();
    _requester->Connect(false).Detach();
}

void WebSocketTest::Receive(const std::string& text) {
    _messages.emplace_back(_message.Instantiate())->SetText(text);
    Log<WebSocketTest>::Info(MaskCredentials(text));
    for (; _messages.size() > _messagesCount; _messages.pop_front()) _messages.front()->Node().Destroy();
}
