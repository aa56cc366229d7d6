/*
 * Keeps the quests on the canvas, their nodes and arrows, and the stored versions in step, with
 * `_index` marking the version on show. An edit goes through OnChanged, which commits the whole
 * canvas as one version; a step goes through MoveHistory. Both heed the index that `_files` hands
 * back and redraw when a quest file changed outside was taken in. ShowVersion touches only the
 * units: nodes and arrows follow from their events, so Init must subscribe before it shows a
 * version.
 */
#include "devtools/quest_editor/canvas/quests_display.h"

#include "devtools/forms/status_line.h"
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

    // Drops what an earlier Init subscribed, since a second set of handlers would answer each
    // event twice.
    _subs.TryDispose();
    _subs.push_back(_quests.UnitCreated().Subscribe(this, &QuestsDisplay::OnCreated));
    _subs.push_back(_quests.UnitDestoying().Subscribe(this, &QuestsDisplay::OnDestroying));
    _subs.push_back(_quests.UnitUpdated().Subscribe(this, &QuestsDisplay::UpdateConnections));

    // The files are read here rather than at scene start, so that what goes wrong shows on the screen.
    _files.emplace(_data);
    ShowVersion(_files->Open());
    Report();
}

void QuestsDisplay::OnUpdate() {
    if (!_data) return;
    _previous->SetInteractable(_index != 0);
    _next->SetInteractable(_index < _data->Total() - 1);
}

void QuestsDisplay::OnChanged(const QuestTemplate& quest) {
    _quests.UpdateUnit(quest);
    std::vector<QuestTemplate> templates = Quests();
    // A version is the whole set of quests, not just the edited one. Sorting by id keeps the order
    // in which they came onto the canvas out of it.
    std::ranges::stable_sort(templates, {}, &QuestTemplate::id);
    _index = _files->Commit(std::move(templates), _index);
    // The quest file was changed outside meanwhile, and its content is on show.
    if (_files->TookIn()) ShowVersion(_index);
    Report();
}

void QuestsDisplay::MoveHistory(int delta) {
    // The step is cut to what is left on either side: with 5 versions and index 4, +1 is clamped
    // to 0, so the target is the current index and nothing happens.
    const int target = _index + std::clamp(delta, -_index, _data->Total() - 1 - _index);
    if (target == _index) return;
    ShowVersion(target);
    if (const int shown = _files->Show(target); shown != target) ShowVersion(shown);
    Report();
}

void QuestsDisplay::Report() {
    const std::string notice = _files->Notice(_index);
    _noticeText->SetText(notice);
    _notice->SetActive(!notice.empty());
}

void QuestsDisplay::ShowVersion(int index) {
    _index = index;
    _quests.UpdateAndDestroyUnused(_data->Get(_index).Templates());
}

void QuestsDisplay::CreateQuest(QuestTemplateType type) {
    // Ids start at the type's value times 1000 plus 1: a type of value 2 tries 2001, then 2002 if
    // the canvas already has 2001.
    int id = static_cast<int>(type) * 1000 + 1;
    while (Find(id)) ++id;
    OnChanged({.id = id, .questType = type, .reqs = {ToJson(Requirement())}});
    // Looked up anew, since the commit may have put a version from outside on the canvas. If that
    // one lacks the quest, no pop-up opens.
    if (const auto unit = Find(id)) _questEditPopUp->Init(unit, engine::Weakly(this, &QuestsDisplay::OnChanged), false);
}

UnitPtr<QuestTemplate> QuestsDisplay::Find(int id) const {
    return _quests.Find([id](const QuestTemplate& quest) { return quest.id == id; });
}

void QuestsDisplay::Export() {
    devtools::SaveFile("Quests", engine::Device::DataFolder() / Format("questsConfig_{0}.json", FileMoment()),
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
    // Goes before the arrows are worked out, which would otherwise still ask the destroyed node
    // for its relations.
    _spawnedUnits.erase(node);
    UpdateConnections();
}

void QuestsDisplay::UpdateConnections() {
    size_t hash = 0;
    std::vector<std::pair<Ref<QuestDisplay>, Ref<QuestDisplay>>> arrows;
    for (const auto& [id, quest] : _spawnedUnits) {
        for (const auto& [otherId, other] : _spawnedUnits) {
            // Both orders of a pair are tried, as a relation has a direction: when quest A relates
            // to quest B, the arrow runs from B to A.
            if (otherId != id && quest->RelateTo(*other, hash)) arrows.emplace_back(other, quest);
        }
    }
    // The same hash as last time leaves the arrows standing, so updates that change no relation
    // rebuild nothing.
    if (std::exchange(_connectionsHash, hash) == hash) return;

    for (const auto& arrow : std::exchange(_connections, {})) arrow->Node().Destroy();
    for (const auto& [from, to] : arrows) {
        _connections.emplace_back(_connectionTemplate.Instantiate(*_connectionsRoot))
            ->SetTargets(ui::BoxOf(from), ui::BoxOf(to));
    }
}

} // namespace Core::Quests::Tools
