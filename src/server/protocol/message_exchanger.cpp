/*
 * Joins the text transport to the message layer: outgoing messages are written as text and handed
 * to the exchanger, and each incoming text is parsed once and signalled to the subscribers.
 */
#include "server/protocol/message_exchanger.h"

MessageExchanger::MessageExchanger(std::shared_ptr<IExchanger> exchanger) : _exchanger(std::move(exchanger)) {
    _exchanger->Received().Add(this, &MessageExchanger::OnText);
}

void MessageExchanger::Send(const Message& message, int priority) {
    _exchanger->Send(message.Write(), priority);
}

std::shared_ptr<IQueuedText> MessageExchanger::SendOnThisLink(const Message& message, int priority,
                                                              IExchanger::Unsent unsent) {
    return _exchanger->SendOnThisLink(message.Write(), priority, std::move(unsent));
}

void MessageExchanger::Dispose() {
    _exchanger->Received().Remove(this);
}

void MessageExchanger::OnText(const std::string& text) {
    // A text that is no envelope throws JsonError here, before a subscriber hears of it.
    _received(Message::Parse(text));
}
