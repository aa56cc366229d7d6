/*
 * Keeps the local collection of active quests in step with the server. A full read replaces the
 * collection, while either push merges its quests and then removes expired ones. Complete and
 * Change share Close, which removes a quest only when the server reports success.
 */
#include "state/quests/quests_manager.h"

#include "foundation/timing/time_utils.h"
#include "server/records/wallet.h"

QuestsManager::Req QuestsManager::Req::Create(RequirementType type, std::optional<bool> any, float start, float goal,
                                              float current) {
    return {.type = type, .any = any, .counter = {start, goal, current}};
}

std::optional<int> QuestsManager::Req::ResourceId() const {
    // An explicit id wins over the currency. Text that names no currency gives none.
    if (resourceId) return resourceId;
    const auto counted = engine::ParseEnum<CurrencyType>(currency);
    return counted ? std::optional(CurrencyTypeExtentions::GetResourceId(*counted)) : std::nullopt;
}

const QuestsManager::Req& QuestsManager::Details::Req() const {
    // Start, goal and current are all 1, so Ready() is true and NormalizedProgress() is 1. It is
    // static because a reference to it is returned.
    static const auto kAlreadyMet = QuestsManager::Req::Create(RequirementType::None, std::nullopt, 1, 1, 1);
    return reqs.size() == 1 ? reqs.front() : kAlreadyMet;
}

bool QuestsManager::Quest::Expires() const {
    // The time is in Unix milliseconds. A quest without one never expires.
    return expires && *expires < TimeUtils::UnixNowMs();
}

QuestsManager::QuestsManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    AddSub(Exchanger().AddListener<Notice>("noticeQuestsNew", this, &QuestsManager::OnUpdated));
    AddSub(Exchanger().AddListener<Notice>("noticeQuestProgress", this, &QuestsManager::OnUpdated));
}

Task<> QuestsManager::Update() {
    const auto reply = co_await Send<std::vector<Quest>>(Action::Repeatable("getActiveQuests"));
    // A failed read leaves the present list as it was.
    if (reply.Success) _active.UpdateAndDestroyUnused(reply.Result);
}

Task<bool> QuestsManager::Complete(Quest quest) {
    return Close(Action::Once("completeQuest"), std::move(quest));
}

Task<bool> QuestsManager::Change(Quest quest) {
    return Close(Action::Once("changeQuest"), std::move(quest));
}

Task<> QuestsManager::Clear() {
    // The local list is emptied before the request, so it stays empty even if the request fails.
    _active.DestroyAll();
    co_await Send(Action::Once("_cheatClearQuestsData"));
}

Task<bool> QuestsManager::Close(Action action, Quest quest) {
    const auto reply = co_await Send(action, CompleteRequest{quest.recId});
    if (reply.OutcomeUnknown()) co_await Update();
    if (reply.Success) _active.DestroyUnit(quest);
    co_return reply.Success;
}

void QuestsManager::OnUpdated(const Notice& notice) {
    _active.UpdateUnits(notice.quests);
    RemoveExpired();
}

void QuestsManager::RemoveExpired() {
    // The loop runs over a copy, because DestroyUnit changes the collection.
    const std::vector<Quest> quests = _active.Values();
    for (auto quest = quests.rbegin(); quest != quests.rend(); ++quest) {
        if (quest->Expires()) _active.DestroyUnit(*quest);
    }
}
