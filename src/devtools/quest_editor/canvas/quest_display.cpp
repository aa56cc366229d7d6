/*
 * Shows one quest as a canvas node and carries changes both ways: an update of the template
 * refreshes the widgets, and dropping the node commits a copy with the new position. Init must
 * come first, as the other methods read the quest it stores.
 */
#include "devtools/quest_editor/canvas/quest_display.h"

#include <boost/container_hash/hash.hpp>

namespace Core::Quests::Tools {

void QuestDisplay::Init(UnitPtr<QuestTemplate> quest, CommitQuest changed) {
    _quest = std::move(quest);
    _changed = std::move(changed);
    _edit->SetListener(this, [this] { _questEditPopUp->Init(_quest, _changed, false); });
    Node().SetName(Format("Quest {0}", _quest->Current().Id()));

    // Ends the subscriptions of an earlier Init, so that a display used again does not follow two
    // quests.
    _subs.TryDispose();
    _subs.push_back(_node->PositionChanged().Subscribe(this, &QuestDisplay::OnPositionChanged));
    _subs.push_back(Follow(*_quest, this, &QuestDisplay::UpdateData));
}

void QuestDisplay::UpdateData(const QuestTemplate& quest) {
    // Skips the one update that follows the node's own move, as the node already lies where it was
    // dropped.
    if (std::exchange(_ignoreNextUpdate, false)) return;
    _id->SetText(Format("Id: {0}", quest.id ? ToText(*quest.id) : ""));
    _name->SetText(quest.Name());
    _description->SetText(quest.description.value_or(""));
    // Limits only where the node is shown: an x of 7000 appears at 6500, and the template keeps
    // 7000.
    _node->SetLocalPosition(glm::clamp(Vec2(quest.position.x, quest.position.y), -_bounds, _bounds));
    for (const auto& [type, background] : _backgrounds.AsDictionary()) background->SetActive(type == quest.questType);
    for (const auto& [target, mark] : _targets.AsDictionary())
        mark->SetActive(std::ranges::count(quest.Targets(), target) > 0);
    _test->SetActive(!quest.available);
}

bool QuestDisplay::RelateTo(const QuestDisplay& other, size_t& hash) const {
    const auto& required = _quest->Current().startConditions.previousQuestsIds;
    const int otherId = other._quest->Current().Id();
    const auto found = std::ranges::find(required, std::optional(otherId));
    if (found == required.end()) return false;
    // The place in the list counts too: quest 5 requiring 3 and 4 mixes in (5, 4, 1) for quest 4,
    // so reordering the list changes the hash.
    boost::hash_combine(hash, std::tuple(_quest->Current().Id(), otherId, found - required.begin()));
    return true;
}

void QuestDisplay::OnPositionChanged(Vec2 position) {
    // Set before the commit, because the update may arrive while that call is still running.
    _ignoreNextUpdate = true;
    QuestTemplate moved = _quest->Current();
    moved.position = QuestTemplate::EditorPosition::From(position);
    _changed(moved);
}

} // namespace Core::Quests::Tools
