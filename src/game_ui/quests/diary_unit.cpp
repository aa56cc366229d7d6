/*
 * Binds one quest to its row of widgets and carries out what the buttons ask for. Init wires the
 * buttons and follows the quest, and UpdateInfo redraws the row and caches the values that
 * sorting, the story button and the change button read later. Claim and Change are coroutines
 * started detached from a click, and each sends its analytics event only when the quest manager's
 * call yields true.
 */
#include "game_ui/quests/diary_unit.h"

#include "game_ui/dialogues/dialog_window.h"
#include "game_ui/quests/diary_requiroment.h"
#include "game_ui/quests/diary_reward.h"
#include "services/ads/ad_display.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/quest_events.h"
#include "state/quests/model/dialogs_data.h"
#include "windows/framework/windows_manager.h"

void DiaryUnit::Construct(std::shared_ptr<QuestTemplates> templates, std::shared_ptr<QuestsManager> quests,
                          std::shared_ptr<WindowsManager> windows, std::shared_ptr<AdDisplay> adDisplay,
                          std::shared_ptr<GameAnalytics> analytics) {
    _templates = std::move(templates);
    _quests = std::move(quests);
    _windows = std::move(windows);
    _adDisplay = std::move(adDisplay);
    _analytics = std::move(analytics);
}

DiaryUnit& DiaryUnit::Init(UnitPtr<Quest> quest, std::function<void(Ref<DiaryUnit>)> onTryExpand,
                           const IUpdatable<bool>& skipAccess) {
    _expand->SetListener(this, [this, onTryExpand = std::move(onTryExpand)] { onTryExpand(this); });
    _change->SetListener(this, [this, quest] { Change(quest).Detach(); });

    // Drops the follows of an earlier Init, so a row bound again does not keep reacting to its
    // former quest.
    _subs.TryDispose();
    // SkipAccessChanged reads _adCanChange, which UpdateInfo sets, so the quest is followed before
    // the access flag.
    _subs.push_back(Follow(*quest, this, &DiaryUnit::UpdateInfo));
    _subs.push_back(Follow(skipAccess, this, &DiaryUnit::SkipAccessChanged));
    _requirement->Init(quest);
    return *this;
}

void DiaryUnit::UpdateInfo(const Quest& quest) {
    const QuestTemplate terms = _templates->GetTemplate(quest.questId);
    const QuestsManager::Req& req = quest.details.Req();
    _type = quest.questType;
    _ready = req.Ready();
    // A finished quest is not offered for a swap, even where its template allows one.
    _adCanChange = terms.adCanChange && !_ready;
    _startDialogId = terms.startDialogueId;

    _reward->Init(terms.reward.Money(), terms.reward.Resources());
    _progress->SetValue(req.NormalizedProgress());
    _description->SetText(Global<RequiromentDescriptionCatalog>()[quest].GetLong(req));
    _showDialogRoot->SetActive(Global<DialogsData>().Get(_startDialogId).NeedToShow());
    // Set again on each update with copies of the quest and its ending dialogue id, so a click
    // claims the state last shown.
    _claim->SetListener(this, [this, quest, ending = terms.endDialogueId] { Claim(quest, ending).Detach(); });
}

void DiaryUnit::Tell(int dialogId) {
    const Core::Quests::Dialog& dialog = Global<DialogsData>().Get(dialogId);
    if (dialog.NeedToShow()) _windows->Spawn<Core::UI::Windows::Dialogs::DialogWindow>()->Init(dialog);
}

// The quest is a by-value parameter, so the coroutine keeps its own copy across the wait. The
// ending dialogue is opened before completion is asked for.
Task<> DiaryUnit::Claim(Quest quest, int endDialogId) {
    Tell(endDialogId);
    if (co_await _quests->Complete(quest)) _analytics->Send(QuestCompletedEvent(quest));
}

Task<> DiaryUnit::Change(UnitPtr<Quest> quest) {
    // Copied before the waits, because the unit may hold another quest once the swap has gone
    // through, and the event names the one given up.
    const Quest before = quest->Current();
    // A false result from the ad ends the swap here, before the quest manager is asked.
    if (!co_await _adDisplay->Show(AdSource::QuestChange, AdReward::Default)) co_return;
    if (co_await _quests->Change(quest->Current())) _analytics->Send(QuestChangedEvent(before));
}
