#include "devtools/quest_editor/canvas/quests_display.h"

#include "devtools/forms/status_line.h"
#include "engine/core/assets.h"
#include "engine/platform/device.h"
#include "state/quests/model/requirements.h"

namespace Core::Quests::Tools {

void QuestsDisplay::Construct(Ref<QuestEditPopUp> questEditPopUp, std::shared_ptr<QuestDisplay::Fabric> fabric) {
    _questEditPopUp = std::move(questEditPopUp);
    _fabric = std::move(fabric);
}

void QuestsDisplay::Init(std::shared_ptr<QuestsData> data) {
    _data = std::move(data);
    for (const auto& [type, button] : _create.AsDictionary())
        button->SetListener(this, [this, type] { CreateQuest(type); });
    _previous->SetListener(this, [this] { MoveHistory(-1); });
    _next->SetListener(this, [this] { MoveHistory(+1); });
    _export->SetListener(this, &QuestsDisplay::Export);

    _subs.TryDispose();
    _subs.push_back(_quests.UnitCreated().Subscribe(this, &QuestsDisplay::OnCreated));
    _subs.push_back(_quests.UnitDestoying().Subscribe(this, &QuestsDisplay::OnDestroying));
    _subs.push_back(_quests.UnitUpdated().Subscribe(this, &QuestsDisplay::UpdateConnections));

    if (_data->Total() == 0) _data->Set({}, 0);
    _index = _data->Total() - 1;
    _quests.UpdateAndDestroyUnused(_data->Get(_index).Templates());
    // The game plays the version on show: a step back before the last closing is undone in its file too.
    if (ToJson(_data->Get(_index)) != ToJson(engine::Assets::Load<Core::Quests::Quests>(Core::Quests::Quests::kAsset)))
        WriteBack(false);
}

void QuestsDisplay::OnUpdate() {
    if (!_data) return;
    _previous->SetInteractable(_index != 0);
    _next->SetInteractable(_index < _data->Total() - 1);
    _unkept->SetActive(!_data->KeepsQuestFile());
}

void QuestsDisplay::OnChanged(const QuestTemplate& quest) {
    _quests.UpdateUnit(quest);
    std::vector<QuestTemplate> templates = Quests();
    std::ranges::stable_sort(templates, {}, &QuestTemplate::id);
    _data->Commit(std::move(templates), _index + 1);
    _index = _data->Total() - 1;
    WriteBack(true);
}

void QuestsDisplay::MoveHistory(int delta) {
    const int target = _index + std::clamp(delta, -_index, _data->Total() - 1 - _index);
    if (std::exchange(_index, target) == target) return;
    _quests.UpdateAndDestroyUnused(_data->Get(_index).Templates());
    WriteBack(false);
}

void QuestsDisplay::CreateQuest(QuestTemplateType type) {
    int id = static_cast<int>(type) * 1000 + 1;
    while (Find(id)) ++id;
    OnChanged({.id = id, .questType = type, .reqs = {ToJson(Requirement())}});
    _questEditPopUp->Init(Find(id), engine::Weakly(this, &QuestsDisplay::OnChanged), false);
}

UnitPtr<QuestTemplate> QuestsDisplay::Find(int id) const {
    return _quests.Find([id](const QuestTemplate& quest) { return quest.id == id; });
}

void QuestsDisplay::WriteBack(bool edited) {
    // A history that could not be saved before may take what the quest file holds now.
    if (edited || !_data->KeepsQuestFile()) SaveHistory();
    if (!_data->KeepsQuestFile()) return;
    if (!devtools::SaveFile("Quests", engine::Assets::PathOf(Core::Quests::Quests::kAsset),
                            ToJson(_data->Get(_index)).Dump()))
        return;
    // The history names the version in the quest file, so that the next opening knows a change made outside.
    _data->Wrote(_index);
    SaveHistory();
}

void QuestsDisplay::SaveHistory() {
    devtools::ReportSaving("Quest history", [this] { return _data->Save(); });
}

void QuestsDisplay::Export() {
    const std::string moment = engine::FormatDate(engine::WallClock::UnixMs(), "MM'.'dd'.'yyyy'_'HH'.'mm'.'ss");
    devtools::SaveFile("Quests", engine::Device::DataFolder() / Format("questsConfig_{0}.json", moment),
                       _data->GetRaw(_index));
}

void QuestsDisplay::OnCreated(const UnitPtr<QuestTemplate>& unit) {
    const int id = unit->Current().Id();
    if (_spawnedUnits.contains(id)) return;
    const auto node = _fabric->Instantiate(_template, _root);
    node->Init(unit, engine::Weakly(this, &QuestsDisplay::OnChanged));
    _spawnedUnits[id] = node;
    UpdateConnections();
}

void QuestsDisplay::OnDestroying(const UnitPtr<QuestTemplate>& unit) {
    const auto node = _spawnedUnits.find(unit->Current().Id());
    if (node == _spawnedUnits.end()) return;
    node->second->Node().Destroy();
    _spawnedUnits.erase(node);
    UpdateConnections();
}

void QuestsDisplay::UpdateConnections() {
    size_t hash = 0;
    std::vector<std::pair<Ref<QuestDisplay>, Ref<QuestDisplay>>> arrows;
    for (const auto& [id, quest] : _spawnedUnits) {
        for (const auto& [otherId, other] : _spawnedUnits) {
            if (otherId != id && quest->RelateTo(*other, hash)) arrows.emplace_back(other, quest);
        }
    }
    if (std::exchange(_connectionsHash, hash) == hash) return;

    for (const auto& arrow : std::exchange(_connections, {})) arrow->Node().Destroy();
    for (const auto& [from, to] : arrows) {
        _connections.emplace_back(_connectionTemplate.Instantiate(*_connectionsRoot))
            ->SetTargets(ui::BoxOf(from), ui::BoxOf(to));
    }
}

} // namespace Core::Quests::Tools
