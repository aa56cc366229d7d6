/*
 * Holds the dialogues as JSON text and parses it on the first read, then reuses the parsed list.
 * Set writes the text first and parses it straight back, so the two forms agree.
 */
#include "state/quests/model/dialogs_data.h"

#include "engine/core/assets.h"
#include "engine/core/lookup.h"

namespace Core::Quests {

DialogsData::DialogsData() : _data(engine::Assets::ReadText(kAsset)) {}

const std::vector<Dialog>& DialogsData::Get() const {
    if (!_cashed) Deserialize();
    return *_cashed;
}

const Dialog& DialogsData::Get(int dialogId) const {
    const Dialog* found = engine::FindBy(Get(), &Dialog::Id, dialogId);
    return found ? *found : Dialog::Default();
}

void DialogsData::Set(const std::vector<Dialog>& dialogs) {
    _data = engine::ToJson(dialogs).Dump();
    Deserialize();
}

void DialogsData::Deserialize() const {
    // Empty text skips the parser and is read as a default Json value.
    _cashed = engine::FromJson<std::vector<Dialog>>(_data.empty() ? engine::Json() : engine::Json::Parse(_data));
}

} // namespace Core::Quests
