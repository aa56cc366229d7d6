/*
 * Describes the quest configuration as one JSON record: the quest kinds with their schedule, limit
 * and repeat settings, and the templates. A configuration built from templates alone gets the
 * default kinds, while one read from JSON takes its kinds from there.
 */
#pragma once

#include "state/quests/model/quest_template.h"
#include "state/quests/model/record_json.h"

namespace Core::Quests {

/// When and how many quests of one kind are handed out.
struct TemplateType {
    // The day fields depend on the kind: among the defaults, weekly sets dayOfWeek, monthly sets
    // dayOfMonth and daily sets neither.
    struct StartPoint {
        std::string time;
        std::optional<int> dayOfWeek;
        std::optional<int> dayOfMonth;
        JSON_FIELDS(StartPoint, time, dayOfWeek, dayOfMonth)

        engine::Json ToJson() const { return PresentFieldsOf(*this); }
    };

    struct Repeat {
        std::optional<std::string> cycleType;
        bool repeatable = false;
        bool destroyOnComplete = false;
        JSON_FIELDS(Repeat, cycleType, repeatable, destroyOnComplete)

        engine::Json ToJson() const { return PresentFieldsOf(*this); }
    };

    QuestTemplateType questType{};
    std::optional<StartPoint> startPoint;
    int limit = 0;
    Repeat repeat;
    JSON_FIELDS(TemplateType, questType, startPoint, limit, repeat)

    static std::vector<TemplateType> CreateDefault();
    std::string questSType() const { return engine::EnumName(questType); }
    // questSType is not among the JSON fields, so it is derived from questType on each write and
    // is not read back.
    engine::Json ToJson() const { return PresentFieldsOf(*this).Set("questSType", questSType()); }
};

/// The whole quest configuration.
struct Quests {
    static constexpr std::string_view kAsset = "quests/quests.json";

    std::vector<TemplateType> types;
    std::vector<QuestTemplate> templates;
    JSON_FIELDS(Quests, types, templates)

    Quests() = default;
    // In the initialisers, the name templates inside the parentheses is the parameter, not the
    // member.
    explicit Quests(std::vector<QuestTemplate> templates)
        : types(TemplateType::CreateDefault()), templates(std::move(templates)) {}

    const std::vector<TemplateType>& Types() const { return types; }
    const std::vector<QuestTemplate>& Templates() const { return templates; }
    /// The default template when none has this id.
    const QuestTemplate& GetTemplate(int id) const;
};

} // namespace Core::Quests
