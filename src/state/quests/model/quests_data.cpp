#include "state/quests/model/quests_data.h"

#include "engine/core/assets.h"

namespace Core::Quests {

QuestsData::QuestsData() : QuestsData({engine::Assets::Load(Quests::kAsset).Dump()}) {}

QuestsData::QuestsData(std::vector<std::string> jsons, int historyLimit)
    : _historyLimit(std::max(historyLimit, 0)), _jsons(std::move(jsons)) {}

Quests QuestsData::Get(int historyIndex) const {
    const std::string& text = GetRaw(historyIndex);
    return text.empty() ? Quests(std::vector<QuestTemplate>()) : engine::FromJson<Quests>(engine::Json::Parse(text));
}

void QuestsData::Set(std::vector<QuestTemplate> templates, int index) {
    if (index < 0) throw std::out_of_range("index");
    _jsons.resize(index);
    _jsons.push_back(engine::ToJson(Quests(std::move(templates))).Dump());
    if (Total() > _historyLimit) _jsons.erase(_jsons.begin(), _jsons.end() - _historyLimit);
    _cashed.reset();
}

QuestTemplate QuestsData::GetTemplate(int id) const {
    if (!_cashed) _cashed = Get(Total() - 1);
    return _cashed->GetTemplate(id);
}

} // namespace Core::Quests
