#include "state/quests/model/quests_data.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Core::Quests {

namespace {

/// The asset's stored state under the names of its fields, and the version in the game's quest file: its index, or
/// -1 when that file holds none of them. Older files lack it.
struct StoredHistory {
    int _historyLimit = 100;
    std::vector<std::string> _jsons;
    std::optional<int> _written;
    JSON_FIELDS(StoredHistory, _historyLimit, _jsons, _written)
};

Quests Parse(const std::string& text) {
    return text.empty() ? Quests(std::vector<QuestTemplate>()) : engine::FromJson<Quests>(engine::Json::Parse(text));
}

/// The newest of the versions that reads as `quests`.
std::optional<int> IndexOf(const std::vector<std::string>& jsons, const engine::Json& quests) {
    for (int index = static_cast<int>(jsons.size()) - 1; index >= 0; --index)
        if (engine::ToJson(Parse(jsons[index])) == quests) return index;
    return std::nullopt;
}

} // namespace

QuestsData::QuestsData(std::vector<std::string> jsons, int historyLimit)
    : _historyLimit(std::max(historyLimit, 0)), _jsons(std::move(jsons)) {}

QuestsData QuestsData::Load() {
    const StoredHistory stored =
        exists(engine::Assets::PathOf(kAsset)) ? engine::Assets::Load<StoredHistory>(kAsset) : StoredHistory();
    QuestsData data(stored._jsons, stored._historyLimit);
    data._questFile = engine::ToJson(engine::Assets::Load<Quests>(Quests::kAsset));
    data._questFileKept = IndexOf(stored._jsons, data._questFile).has_value();

    const std::optional<int> written = stored._written ? stored._written : IndexOf(data._jsons, data._questFile);
    if (written && *written >= 0 && *written < data.Total() && engine::ToJson(data.Get(*written)) == data._questFile)
        return data;
    data.Store(data._questFile.Dump(), data.Total());
    try {
        data.Save();
    } catch (const engine::FileError& error) {
        engine::Console::Error(engine::Format("Error saving file: {0}", error.what()));
    }
    return data;
}

std::filesystem::path QuestsData::Save() {
    const std::filesystem::path path = engine::Assets::PathOf(kAsset);
    engine::WriteFileAtomically(path, ToJson().Pretty());
    if (!_questFileKept) _questFileKept = IndexOf(_jsons, _questFile).has_value();
    return path;
}

void QuestsData::Wrote(int historyIndex) {
    _questFile = engine::ToJson(Get(historyIndex));
    _questFileKept = true;
}

Quests QuestsData::Get(int historyIndex) const {
    return Parse(GetRaw(historyIndex));
}

void QuestsData::Set(std::vector<QuestTemplate> templates, int index) {
    if (index < 0) throw std::out_of_range("index");
    Store(engine::ToJson(Quests(std::move(templates))).Dump(), index);
}

void QuestsData::Commit(std::vector<QuestTemplate> templates, int index) {
    if (const auto held = IndexOf(_jsons, _questFile); !_questFileKept && held && *held >= index) {
        Store(std::string(_jsons[*held]), index);
        index = Total();
    }
    Set(std::move(templates), index);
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
    return engine::ToJson(StoredHistory{_historyLimit, _jsons, IndexOf(_jsons, _questFile).value_or(-1)});
}

QuestsData QuestsData::FromJson(const engine::Json& json) {
    StoredHistory stored = engine::FromJson<StoredHistory>(json);
    return QuestsData(std::move(stored._jsons), stored._historyLimit);
}

} // namespace Core::Quests
