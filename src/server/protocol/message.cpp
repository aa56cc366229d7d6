#include "server/protocol/message.h"

Message Message::Create(std::string_view action, Json data) {
    return {std::string(action), engine::NewGuid(), std::move(data)};
}

Message Message::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) throw engine::JsonError("A message is a JSON object");
    return FromJson<Message>(json);
}

std::string Message::Write() const {
    return Json::MakeObject({{"action", action}, {"id", id}, {"data", data}}).Dump();
}

void Message::ThrowMissingData() const {
    throw engine::JsonError("The message \"" + action + "\" has no data");
}
