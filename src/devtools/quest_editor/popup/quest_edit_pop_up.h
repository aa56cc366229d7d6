/*
 * Edits one quest template in a form and passes the result to a callback instead of changing the
 * template itself. Init comes first: it gives the form its template and its save action. The
 * subscription to the template lasts until Hide, which saving calls too.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/containers/inspector_dictionary.h"
#include "foundation/prelude.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/quests/model/dialogs_data.h"
#include "state/quests/model/quest_template.h"

namespace Core::Quests::Tools {

// Names are enough here, as the form only refers to these; the source that calls them includes
// their headers.
class Dropdown;
class PreviousQuests;
class RequirementDisplay;
class RewardDisplay;

using CommitQuest = std::function<void(const QuestTemplate&)>;

/// Every field of one template. While it is open it follows changes to that template.
class QuestEditPopUp final : public Component {
public:
    std::shared_ptr<DialogsData> _dialogs;
    Ref<SceneObject> _root;
    Ref<ui::Button> _hide, _save;
    // Shown only: neither text is read back on save.
    Ref<ui::Text> _id, _questType;
    Ref<ui::Toggle> _available;
    Ref<ui::InputField> _name, _description;
    // Filling and saving both walk this dictionary, so a target without an entry can be neither
    // seen nor chosen.
    InspectorDictionary<Target, Ref<ui::Toggle>> _targets;
    Ref<ui::InputField> _priority;
    Ref<ui::Toggle> _adCanChange;
    Ref<Dropdown> _startDialog, _endDialog;
    Ref<ui::InputField> _minTownhall;
    Ref<PreviousQuests> _previous;
    Ref<RequirementDisplay> _requirement;
    Ref<RewardDisplay> _reward;

    void Init(UnitPtr<QuestTemplate> quest, CommitQuest changed, bool forceSave);
    /// Without saving.
    void Hide();

private:
    void OnCreate() override { _hide->SetListener(this, &QuestEditPopUp::Hide); }
    void UpdateData(const QuestTemplate& quest);
    QuestTemplate FormatQuest() const;

    // Still set after Hide; the next Init replaces it.
    UnitPtr<QuestTemplate> _quest;
    Subscription _sub;
};

QuestEditPopUp& AddQuestEditPopUp(ui::Box& screen, std::shared_ptr<DialogsData> dialogs,
                                  std::shared_ptr<ResourceIcons> icons);

} // namespace Core::Quests::Tools
