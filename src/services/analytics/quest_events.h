/*
 * Reports that a quest has changed or been completed. Both events carry the same parameters,
 * namely the quest's template id and its requirement's type, as text, and goal, so they differ
 * only in name; the protected constructor keeps the base from being sent by itself.
 */
#pragma once

#include "services/analytics/analytics_event.h"
#include "state/quests/quests_manager.h"

class QuestEvent : public AnalyticsEvent {
protected:
    QuestEvent(std::string name, const QuestsManager::Quest& quest)
        : AnalyticsEvent(std::move(name), 1,
                         {{"questTemplate", quest.questId},
                          {"req", ToText(quest.details.Req().type)},
                          {"goal", quest.details.Req().Goal()}}) {}
};

struct QuestChangedEvent : QuestEvent {
    explicit QuestChangedEvent(const QuestsManager::Quest& quest) : QuestEvent("questChanged", quest) {}
};

struct QuestCompletedEvent : QuestEvent {
    explicit QuestCompletedEvent(const QuestsManager::Quest& quest) : QuestEvent("questCompleted", quest) {}
};
