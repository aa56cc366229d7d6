#include "server/protocol/message.h"

Message Message::Create(std::string_view action, Json data) {
    return {std::string(action), engine::NewGuid(), std::move(data)};
}

Message Message::Parse(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) throw engine::JsonError("A message is a JSON object");
    // The payload is nearly all of the text, so it moves into the message instead of being copied there.
    Json data;
    if (Json* found = json.FindIgnoringCase("data")) data = std::exchange(*found, nullptr);
    Message message = FromJson<Message>(json);
    message.data = std::move(data);
    return message;
}

std::string Message::Write() const {
    return Json::MakeObject({{"action", action}, {"id", id}, {"data", data}}).Dump();
}

void Message::ThrowMissingData() const {
    throw engine::JsonError("The message \"" + action + "\" has no data");
}
