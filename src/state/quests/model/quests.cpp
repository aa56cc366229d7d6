/*
 * Supplies the default quest kinds and finds templates by id.
 */
#include "state/quests/model/quests.h"

#include "engine/core/lookup.h"

namespace Core::Quests {

std::vector<TemplateType> TemplateType::CreateDefault() {
    return {{QuestTemplateType::main},
            {QuestTemplateType::daily, StartPoint{.time = "00:00"}, 4, {"daily", true}},
            {QuestTemplateType::weekly, StartPoint{.time = "00:00", .dayOfWeek = 1}, 1, {"weekly", true}},
            {QuestTemplateType::monthly, StartPoint{.time = "00:00", .dayOfMonth = 1}, 1, {"monthly", true}}};
}

const QuestTemplate& Quests::GetTemplate(int id) const {
    // The id is compared as an optional, so a template without one doesn't match even id 0,
    // although QuestTemplate's own equality treats an absent id as 0.
    const QuestTemplate* found = engine::FindBy(templates, &QuestTemplate::id, std::optional(id));
    return found ? *found : QuestTemplate::Default();
}

} // namespace Core::Quests
