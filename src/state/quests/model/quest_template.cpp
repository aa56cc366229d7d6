#include "state/quests/model/quest_template.h"

#include "state/quests/model/record_json.h"

namespace Core::Quests {

static_assert(IDropdownUnit<QuestTemplate>);

const QuestTemplate& QuestTemplate::Default() {
    // Its id is set, so Exists() is true for this template as well; the id of -1 is what tells it
    // apart.
    static const QuestTemplate lost{
        .id = -1, .name = "Lost template", .description = "Lost template", .startDialogueId = -1, .endDialogueId = -1};
    return lost;
}

int QuestTemplate::Id() const {
    if (!id) throw engine::InvalidOperationError("The quest template has no id");
    return *id;
}

std::vector<Target> QuestTemplate::Targets() const {
    std::vector<Target> targets;
    for (const std::string& text : target.value_or(std::vector<std::string>()))
        targets.push_back(engine::ParseEnum<Target>(text).value_or(Target::local));
    return targets;
}

void QuestTemplate::SetTargets(const std::vector<Target>& targets) {
    // Starts a fresh list, so old names are dropped and an empty input is stored as an empty list,
    // not as an absent one.
    target.emplace();
    for (const Target value : targets) target->push_back(engine::EnumName(value));
}

engine::Json QuestTemplate::ToJson() const {
    return FieldsOf(*this).Set("questSType", questSType());
}

} // namespace Core::Quests
