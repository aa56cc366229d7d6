/*
 * Holds what one diary row remembers between quest updates. UpdateInfo stores the quest's kind,
 * readiness, opening dialogue and whether it may be swapped, and SortPriority, ShowDialog and
 * SkipAccessChanged work from those stored values without the quest. Until the first update they
 * hold defaults, so Init has to run before the owner sorts the row.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "foundation/pools/fabric.h"
#include "state/catalogs/quest_templates.h"
#include "state/quests/quests_manager.h"

class AdDisplay;
class DiaryRequiroment;
class DiaryReward;
class GameAnalytics;
class WindowsManager;

/// One quest in the diary: read it, claim it, hear its story again, or swap it for an ad.
class DiaryUnit : public Component {
public:
    using Fabric = ::Fabric<DiaryUnit>;
    using Quest = QuestsManager::Quest;

    Ref<DiaryRequiroment> _requirement;
    Ref<DiaryReward> _reward;
    Ref<ui::Slider> _progress;
    Ref<ui::Text> _description;
    Ref<SceneObject> _changeRoot, _showDialogRoot;
    Ref<ui::Button> _change, _showDialog, _claim, _expand;
    Ref<engine::Animator> _animator;
    /// The animator's triggers.
    std::string _collapsed, _expanded;

    DiaryUnit& Init(UnitPtr<Quest> quest, std::function<void(Ref<DiaryUnit>)> onTryExpand,
                    const IUpdatable<bool>& skipAccess);
    /// Quests that are ready first, then by kind.
    int SortPriority() const { return QuestTemplateTypeExtentions::GetSortPriority(_type) + (_ready ? 10 : 0); }

    // Only sets the animation going; folding the row that was open and remembering the new one is
    // done in DiaryWindow::Expand.
    void Expand() { _animator->SetTrigger(_expanded); }
    void Collapse() { _animator->SetTrigger(_collapsed); }
    /// Plays the quest's opening dialogue, if it has one.
    void ShowDialog() { Tell(_startDialogId); }

private:
    void Construct(std::shared_ptr<QuestTemplates> templates, std::shared_ptr<QuestsManager> quests,
                   std::shared_ptr<WindowsManager> windows, std::shared_ptr<AdDisplay> adDisplay,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    // Wired once here and not in Init, since ShowDialog takes no quest and reads the id stored by
    // the last update.
    void OnCreate() override { _showDialog->SetListener(this, &DiaryUnit::ShowDialog); }
    void OnDestroy() override { _subs.TryDispose(); }
    void UpdateInfo(const Quest& quest);
    // Both must hold for the swap button to appear: the row's own quest allows it and the shared
    // access flag is on.
    void SkipAccessChanged(bool access) { _changeRoot->SetActive(_adCanChange && access); }
    void Tell(int dialogId);
    Task<> Claim(Quest quest, int endDialogId);
    Task<> Change(UnitPtr<Quest> quest);

    std::shared_ptr<QuestTemplates> _templates;
    std::shared_ptr<QuestsManager> _quests;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<AdDisplay> _adDisplay;
    std::shared_ptr<GameAnalytics> _analytics;
    Subscriptions _subs;
    int _startDialogId = 0;
    QuestTemplateType _type{};
    // Worth 10 in SortPriority: a kind that scores 3 gives 13 when ready and 3 when not, so ready
    // rows lead as long as the kinds' scores differ by less than 10.
    bool _ready = false;
    bool _adCanChange = false;
};
