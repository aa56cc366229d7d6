/*
 * Keeps one button for each active quest in step with the quest manager, and opens the diary from
 * them. Construct subscribes to quests being created, removed and updated, then adds those already
 * active; changes that can alter the order are followed by a sort.
 */
#include "game_ui/quests/diary_button.h"

#include "game_ui/quests/diary_window.h"

void DiaryButton::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<QuestsManager> quests,
                            std::shared_ptr<DiaryButtonUnit::Fabric> fabric) {
    _windows = std::move(windows);
    _fabric = std::move(fabric);
    _subs.TryDispose();
    // A repeated injection starts from an empty strip, so no unit stays bound to the earlier
    // quests.
    _spawnedUnits.Clear();

    const auto& active = quests->Active();
    _subs.push_back(active.UnitCreated().Subscribe(this, [this](const QuestPtr& quest) {
        Add(quest);
        _spawnedUnits.Sort();
    }));
    _subs.push_back(
        active.UnitDestoying().Subscribe(this, [this](const QuestPtr& quest) { _spawnedUnits.Remove(quest); }));
    _subs.push_back(active.UnitUpdated().Subscribe(
        this, [this](const QuestsManager::Quest&, const QuestPtr&) { _spawnedUnits.Sort(); }));

    // Add does not sort, so a whole batch needs one sort at its end.
    for (const QuestPtr& quest : active.Collection()) Add(quest);
    _spawnedUnits.Sort();
}

void DiaryButton::OnStart() {
    // Movement is stopped too, so the strip holds still until the delay has passed.
    _scroll->SetEnabled(false);
    _scroll->StopMovement();
    CallAfter(_disableDuration, [this] { _scroll->SetEnabled(true); });
}

void DiaryButton::Add(const QuestPtr& quest) {
    // A quest may come both from the creation event and from the collection, and it must get a
    // single button.
    if (_spawnedUnits.Find(quest)) return;
    _spawnedUnits.Add(quest,
                      _fabric->Instantiate(_template, _root)->Init(quest, engine::Weakly(this, &DiaryButton::Scroll)));
}

void DiaryButton::Scroll(QuestPtr quest, bool newQuest) {
    _windows->Spawn<DiaryWindow>()->Scroll(quest, newQuest);
    _spawnedUnits.Sort();
}
