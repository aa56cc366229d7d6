#pragma once

#include "server/records/resource.h"
#include "state/quests/model/dropdown_unit.h"
#include "state/quests/model/quest_enums.h"

namespace Core::Quests {

/// What the server makes active quests from. It is identified by its id.
struct QuestTemplate {
    struct EditorPosition {
        float x = 0;
        float y = 0;
        JSON_FIELDS(EditorPosition, x, y)

        static EditorPosition From(engine::Vec2 point) { return {point.x, point.y}; }
        operator engine::Vec2() const { return {x, y}; }
    };

    struct StartConditions {
        std::vector<std::optional<int>> previousQuestsIds;
        JSON_FIELDS(StartConditions, previousQuestsIds)
    };

    struct Reward {
        struct MoneyAmount {
            /// A currency's name.
            std::string id;
            int amount = 0;
            JSON_FIELDS(MoneyAmount, id, amount)

            ResourceAmount AsResourceAmount() const { return {id, static_cast<float>(amount)}; }
        };

        struct IntResourceAmount {
            int id = 0;
            int amount = 0;
            JSON_FIELDS(IntResourceAmount, id, amount)

            IntResourceAmount() = default;
            /// The amount passes through a float, as every stock does.
            IntResourceAmount(int id, int amount) : id(id), amount(engine::RoundToInt(static_cast<float>(amount))) {}
            IntResourceAmount(std::pair<int, int> pair) : IntResourceAmount(pair.first, pair.second) {}

            std::pair<int, int> AsTuple() const { return {id, amount}; }
            ResourcePair AsFloatTuple() const { return {id, static_cast<float>(amount)}; }
        };

        std::vector<MoneyAmount> money;
        std::vector<IntResourceAmount> resources;
        JSON_FIELDS(Reward, money, resources)

        static Reward New() { return {}; }
        const std::vector<MoneyAmount>& Money() const { return money; }
        const std::vector<IntResourceAmount>& Resources() const { return resources; }
    };

    std::optional<int> id;
    bool available = false;
    QuestTemplateType questType{};
    /// Absent in a new template, and written as null then.
    std::optional<std::string> name;
    std::optional<std::string> description;
    bool adCanChange = false;
    int priority = 0;
    EditorPosition position;
    int startDialogueId = 0;
    int endDialogueId = 0;
    int townhallReqLvl = 0;
    StartConditions startConditions;
    /// Absent in a new template, and written as null then.
    std::optional<std::vector<std::string>> target;
    /// Objects in the shapes of requirements.h.
    std::vector<engine::Json> reqs;
    Reward reward;
    JSON_FIELDS(QuestTemplate, id, available, questType, name, description, adCanChange, priority, position,
                startDialogueId, endDialogueId, townhallReqLvl, startConditions, target, reqs, reward)

    /// Stands in for an id that no template has.
    static const QuestTemplate& Default();

    /// Throws when there is none.
    int Id() const;
    bool Exists() const { return id.has_value(); }
    std::string Name() const { return name.value_or(""); }
    engine::Sprite Sprite() const { return {}; }
    /// Throws when there is none.
    const engine::Json& Req() const { return reqs.at(0); }
    void SetReq(engine::Json requirement) { reqs.assign(1, std::move(requirement)); }
    /// A name that is no target counts as `local`.
    std::vector<Target> Targets() const;
    void SetTargets(const std::vector<Target>& targets);
    std::string questSType() const { return engine::EnumName(questType); }

    engine::Json ToJson() const;
    bool operator==(const QuestTemplate& other) const { return id.value_or(0) == other.id.value_or(0); }
};

} // namespace Core::Quests

using Core::Quests::QuestTemplate;
