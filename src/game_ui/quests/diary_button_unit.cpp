/*
 * Ties a quest's button to its viewed state: a change in the quest or in the stored status reruns
 * UpdateNew, and a tap reports the quest and then stores it as viewed.
 */
#include "game_ui/quests/diary_button_unit.h"

void DiaryButtonUnit::Construct(std::shared_ptr<Core::DataStorage::UserAttachedData> userData) {
    _userData = std::move(userData);
    _statusSub.Dispose();
    _statusSub = Status().AddListener(this, [this](const DialogsStatus&) { UpdateNew(); });
    // A status that is already there is used at once; otherwise the listener above brings it
    // later.
    if (Status().Avalable() && Status().HasValue()) UpdateNew();
}

DiaryButtonUnit& DiaryButtonUnit::Init(UnitPtr<Quest> quest, Clicked clicked) {
    _quest = std::move(quest);
    _clicked = std::move(clicked);
    _sub.Dispose();
    _sub = Follow(*_quest, this, [this](const Quest& current) {
        _id = current.recId;
        UpdateNew();
    });
    _preview->Init(_quest);
    return *this;
}

void DiaryButtonUnit::OnDestroy() {
    _statusSub.Dispose();
    _sub.Dispose();
}

int DiaryButtonUnit::SortPriority() const {
    const Quest& quest = _quest->Current();
    // The weights keep the criteria apart while kind priorities stay within 0 to 9. A new, ready
    // quest of kind priority 2 scores 100 + 20 + 1 = 121, and a viewed, unready one of priority 5
    // scores 50.
    return 100 * _new + 10 * QuestTemplateTypeExtentions::GetSortPriority(quest.questType) +
           quest.details.Req().Ready();
}

void DiaryButtonUnit::UpdateNew() {
    _new = !Status().Value().Viewed(_id);
    _newRoot->SetActive(_new);
}

void DiaryButtonUnit::OnTapped() {
    // Kept in a local because the callback may lead to an update of _new before the last line.
    const bool wasNew = _new;
    _clicked(_quest, wasNew);
    if (wasNew) Status().SetValue(Status().Value().View(_id));
}
