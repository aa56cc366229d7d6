#include "state/quests/model/quests_data.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Core::Quests {

namespace {

/// The asset's stored state under the names of its fields.
struct StoredHistory {
    int _historyLimit = 100;
    std::vector<std::string> _jsons;
    JSON_FIELDS(StoredHistory, _historyLimit, _jsons)
};

} // namespace

QuestsData::QuestsData(std::vector<std::string> jsons, int historyLimit)
    : _historyLimit(std::max(historyLimit, 0)), _jsons(std::move(jsons)) {}

QuestsData QuestsData::Load() {
    QuestsData data = exists(engine::Assets::PathOf(kAsset)) ? engine::Assets::Load<QuestsData>(kAsset) : QuestsData();
    const engine::Json game = engine::ToJson(engine::Assets::Load<Quests>(Quests::kAsset));
    if (data.Holds(game)) return data;
    data.Store(game.Dump(), data.Total());
    try {
        data.Save();
    } catch (const engine::FileError& error) {
        engine::Console::Error(engine::Format("Error saving file: {0}", error.what()));
    }
    return data;
}

std::filesystem::path QuestsData::Save() const {
    const std::filesystem::path path = engine::Assets::PathOf(kAsset);
    engine::WriteFileAtomically(path, ToJson().Pretty());
    return path;
}

bool QuestsData::Holds(const engine::Json& quests) const {
    for (int index = Total() - 1; index >= 0; --index)
        if (engine::ToJson(Get(index)) == quests) return true;
    return false;
}

Quests QuestsData::Get(int historyIndex) const {
    const std::string& text = GetRaw(historyIndex);
    return text.empty() ? Quests(std::vector<QuestTemplate>()) : engine::FromJson<Quests>(engine::Json::Parse(text));
}

void QuestsData::Set(std::vector<QuestTemplate> templates, int index) {
    if (index < 0) throw std::out_of_range("index");
    Store(engine::ToJson(Quests(std::move(templates))).Dump(), index);
}

void QuestsData::Store(std::string json, int index) {
    _jsons.resize(index);
    _jsons.push_back(std::move(json));
    if (Total() > _historyLimit) _jsons.erase(_jsons.begin(), _jsons.end() - _historyLimit);
    _cashed.reset();
}

QuestTemplate QuestsData::GetTemplate(int id) const {
    if (!_cashed) _cashed = Get(Total() - 1);
    return _cashed->GetTemplate(id);
}

engine::Json QuestsData::ToJson() const {
    return engine::ToJson(StoredHistory{_historyLimit, _jsons});
}

QuestsData QuestsData::FromJson(const engine::Json& json) {
    StoredHistory stored = engine::FromJson<StoredHistory>(json);
    return QuestsData(std::move(stored._jsons), stored._historyLimit);
}

} // namespace Core::Quests
