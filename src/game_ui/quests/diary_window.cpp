/*
 * Keeps one row per active quest, in step with the quest manager's collection, and has at most one
 * row open. Construct subscribes to quests coming and going, then adds those already there and
 * sorts. Rows call back into Expand, which folds the former row, opens the new one and starts the
 * glide that brings it to the look point.
 */
#include "game_ui/quests/diary_window.h"

#include "game_ui/quests/quest_skip_access.h"

void DiaryWindow::Construct(std::shared_ptr<QuestsManager> quests, std::shared_ptr<DiaryUnit::Fabric> fabric) {
    _fabric = std::move(fabric);
    _subs.TryDispose();
    _spawnedUnits.Clear();

    const auto& active = quests->Active();
    _subs.push_back(active.UnitCreated().Subscribe(this, [this](const QuestPtr& quest) {
        Add(quest);
        Sort();
    }));
    _subs.push_back(
        active.UnitDestoying().Subscribe(this, [this](const QuestPtr& quest) { _spawnedUnits.Remove(quest); }));

    for (const QuestPtr& quest : active.Collection()) Add(quest);
    Sort();
}

void DiaryWindow::Add(const QuestPtr& quest) {
    // A quest announced twice gets a fresh row in place of its old one, not a second.
    _spawnedUnits.Remove(quest);
    const Ref<DiaryUnit> unit = _fabric->Instantiate(_default, _unitsRoot);
    _spawnedUnits.Add(quest, unit->Init(quest, engine::Weakly(this, &DiaryWindow::Expand), _skipAccess->State()));
}

void DiaryWindow::Sort() {
    _spawnedUnits.Sort();
    // Sorting numbers the units from 0, which would push the header down, so it is put back on top
    // afterwards.
    _header->SetSiblingIndex(0);
}

void DiaryWindow::Scroll(const QuestPtr& quest, bool showDialog) {
    const Ref<DiaryUnit> unit = _spawnedUnits.Find(quest);
    // Find yields null for a quest that is not listed, and Expand ignores null.
    Expand(unit);
    if (unit && showDialog) unit->ShowDialog();
}

void DiaryWindow::Expand(Ref<DiaryUnit> unit) {
    // A click on the open row does nothing: a row folds only when another one opens.
    if (!unit || unit == _expanded) return;
    if (_expanded) _expanded->Collapse();
    _expanded = unit;
    unit->Expand();
    _scroll.Snap(unit, *this);
}

Routine DiaryWindow::Scroller::Snapping(Ref<Component> target) {
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(false);
    _movable->Settle();

    SceneObject& list = _movable->Node();
    Vec2 velocity;
    for (const float start = Time::Now(); target && Time::Now() < start + _duration;) {
        const Vec2 position = list.Position();
        // Worked out anew each frame, since rows can change height during the glide. With the list
        // at 100, the look point at 500 and the target at 380, the goal is 220.
        const Vec2 goal = position + Vec2(_lookPoint->Node().Position() - target->Node().Position());
        // Falls from _maxSmooth to zero over the glide: with 0.5 for both, 0.2 seconds in gives
        // 0.3.
        const float smoothTime = _maxSmooth * (1 - (Time::Now() - start) / _duration);
        list.SetPosition(Vec3(engine::SmoothDamp(position, goal, velocity, smoothTime, Time::Delta()), 0));
        // Reading the position back and clamping it to 0..1 is what stops the glide at the list's
        // ends.
        _scrollRect->SetNormalizedPosition(Clamp01(_scrollRect->NormalizedPosition()));
        _movable->Settle();
        co_await NextFrame();
    }

    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(true);
}
