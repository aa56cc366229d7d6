/*
 * Fills the quest form from a template and builds an edited template from it on save. While the
 * form is open, a change to the template runs UpdateData again, which refills all inputs and so
 * replaces what was typed. Saving reads the form, hides it and then calls the callback, in that
 * order.
 */
#include "devtools/quest_editor/popup/quest_edit_pop_up.h"

#include "devtools/forms/form.h"
#include "devtools/quest_editor/popup/previous_quests.h"
#include "devtools/quest_editor/popup/requirement_display.h"
#include "devtools/quest_editor/popup/reward_display.h"

namespace Core::Quests::Tools {

void QuestEditPopUp::Init(UnitPtr<QuestTemplate> quest, CommitQuest changed, bool forceSave) {
    _quest = std::move(quest);
    // Done before the form is filled, so that the quest shown before can no longer refill it.
    _sub.Dispose();
    UpdateData(_quest->Current());
    _sub = _quest->Subscribe(this, &QuestEditPopUp::UpdateData);

    const auto save = [this, changed] {
        // Read first: a mistyped number must leave the form open, with everything else that was typed.
        const QuestTemplate edited = FormatQuest();
        // Hiding ends the subscription, so a change that the callback makes to this template does
        // not refill the form.
        Hide();
        changed(edited);
    };
    _save->SetListener(this, save);
    _root->SetActive(true);
    // The form is filled by now, so this commits the template as the inputs give it: a missing
    // description, for one, comes back as an empty string.
    if (forceSave) save();
}

void QuestEditPopUp::Hide() {
    _root->SetActive(false);
    _sub.Dispose();
}

void QuestEditPopUp::UpdateData(const QuestTemplate& quest) {
    _questType->SetText(quest.questSType());
    _id->SetText(quest.id ? ToText(*quest.id) : "");
    _name->SetText(quest.Name());
    _description->SetText(quest.description.value_or(""));
    _priority->SetText(ToText(quest.priority));
    _minTownhall->SetText(ToText(quest.townhallReqLvl));
    _available->SetIsOn(quest.available);
    _adCanChange->SetIsOn(quest.adCanChange);

    DropdownItems dialogs;
    for (const Dialog& dialog : _dialogs->Get()) dialogs.emplace_back(dialog.Id, dialog.Name.value_or(""), true);
    _startDialog->Init(quest.startDialogueId, dialogs);
    _endDialog->Init(quest.endDialogueId, dialogs);

    _previous->Init(quest.startConditions.previousQuestsIds);
    _requirement->Init(quest.Req());
    _reward->Init(quest.reward.Money(), quest.reward.Resources());
    // Sets each toggle both ways, which also switches off those left on by the quest shown before.
    for (const auto& [target, toggle] : _targets.AsDictionary())
        toggle->SetIsOn(std::ranges::count(quest.Targets(), target) > 0);
}

QuestTemplate QuestEditPopUp::FormatQuest() const {
    using devtools::form::ReadInt;
    // Starts from the template as it is now, so that what has no input, such as the id, is carried
    // over.
    QuestTemplate quest = _quest->Current();
    quest.name = _name->GetText();
    quest.description = _description->GetText();
    quest.priority = ReadInt(*_priority);
    quest.available = _available->IsOn();
    quest.adCanChange = _adCanChange->IsOn();
    quest.startDialogueId = _startDialog->ValueOrZero();
    quest.endDialogueId = _endDialog->ValueOrZero();
    quest.townhallReqLvl = ReadInt(*_minTownhall);
    quest.startConditions.previousQuestsIds = _previous->Format();
    quest.SetReq(_requirement->Format());
    quest.reward = _reward->Format();

    std::vector<Target> targets;
    // The targets are rebuilt from the toggles alone, in the dictionary's order, so a target needs
    // a toggle to be kept.
    for (const auto& [target, toggle] : _targets.AsDictionary()) {
        if (toggle->IsOn()) targets.push_back(target);
    }
    quest.SetTargets(targets);
    return quest;
}

} // namespace Core::Quests::Tools
