#include "server/protocol/message_exchanger.h"

MessageExchanger::MessageExchanger(std::shared_ptr<IExchanger> exchanger) : _exchanger(std::move(exchanger)) {
    _exchanger->Received().Add(this, &MessageExchanger::OnText);
}

void MessageExchanger::Send(const Message& message, int priority) {
    _exchanger->Send(message.Write(), priority);
}

void MessageExchanger::Dispose() {
    _exchanger->Received().Remove(this);
}

void MessageExchanger::OnText(const std::string& text) {
    _received(Message::Parse(text));
}
