#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "state/manager_base.h"
#include "state/quests/model/quest_enums.h"

/// The player's active quests.
class QuestsManager : public ManagerBase {
public:
    /// What a quest asks for, and how far the player has come.
    struct Req {
        RequirementType type = RequirementType::None;
        /// Whether a building of any scheme counts.
        std::optional<bool> any;
        std::optional<int> schemeId;
        std::string currency;
        std::optional<int> resourceId;
        /// Start, goal and current value.
        std::vector<std::optional<float>> counter;

        static Req Create(RequirementType type, std::optional<bool> any, float start, float goal, float current);

        /// The resource or the currency that is counted.
        std::optional<int> ResourceId() const;
        float Start() const { return ProtectedGet(0); }
        float Goal() const { return ProtectedGet(1); }
        float Current() const { return ProtectedGet(2); }
        float Progress() const { return Current() - Start(); }
        float Total() const { return Goal() - Start(); }
        float NormalizedProgress() const { return Total() > 0 ? Clamp01(Progress() / Total()) : 1; }
        bool Ready() const { return Current() >= Goal(); }

        JSON_FIELDS(Req, type, any, schemeId, currency, resourceId, counter)

    private:
        float ProtectedGet(size_t index) const { return index < counter.size() ? counter[index].value_or(0) : 0; }
    };

    struct Details {
        std::vector<QuestsManager::Req> reqs;

        /// The only requirement. A quest with none or several gets one that is already met.
        const QuestsManager::Req& Req() const;
        JSON_FIELDS(Details, reqs)
    };

    struct Quest {
        /// The player's own record of the quest.
        int recId = 0;
        /// Its template in the catalog.
        int questId = 0;
        QuestTemplateType questType{};
        Details details;
        int64_t created = 0;
        std::optional<int64_t> expires;

        /// Whether its time has run out.
        bool Expires() const;
        bool operator==(const Quest& other) const { return recId == other.recId; }
        size_t Hash() const { return recId; }
        JSON_FIELDS(Quest, recId, questId, questType, details, created, expires)
    };

    struct Notice {
        std::vector<Quest> quests;
        JSON_FIELDS(Notice, quests)
    };

    struct CompleteRequest {
        int recId = 0;
        JSON_FIELDS(CompleteRequest, recId)
    };

    QuestsManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    /// An expired quest stays until the next push or read.
    const IUpdatableCollection<Quest>& Active() const { return _active; }

    Task<> Update();
    // True when the server confirmed it; after a time-out the list is read again.
    Task<bool> Complete(Quest quest);
    /// Its replacement arrives by push.
    Task<bool> Change(Quest quest);
    /// For the debug menu: also wipes the player's quests on the server.
    Task<> Clear();

private:
    Task<bool> Close(Action action, Quest quest);
    void OnUpdated(const Notice& notice);
    void RemoveExpired();

    UpdatableCollection<Quest> _active;
};
