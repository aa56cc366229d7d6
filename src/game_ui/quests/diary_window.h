#pragma once

#include "foundation/timing/unit_routine.h"
#include "game_ui/quests/diary_unit.h"
#include "game_ui/quests/quest_units.h"
#include "windows/framework/window.h"

class QuestSkipAccess;

/// The list of active quests, of which one at a time is unfolded.
class DiaryWindow : public Window {
public:
    /// Glides the list until a unit is at the look point, or as near as the list's ends allow.
    class Scroller {
    public:
        Ref<ui::Box> _movable, _lookPoint;
        Ref<ui::ScrollView> _scrollRect;
        float _duration = 0;
        float _maxSmooth = 0.5f;

        void Snap(Ref<Component> target, Component& host) { _process.Start(Snapping(std::move(target)), host); }

    private:
        Routine Snapping(Ref<Component> target);

        UnitRoutine _process;
    };

    Ref<QuestSkipAccess> _skipAccess;
    std::vector<Ref<ui::Button>> _exit;
    Ref<SceneObject> _unitsRoot;
    Template<DiaryUnit> _default;
    Scroller _scroll;
    /// Stays above the units.
    Ref<SceneObject> _header;

    /// Unfolds this quest, if it is listed.
    void Scroll(const UnitPtr<QuestsManager::Quest>& quest, bool showDialog);
    void Expand(Ref<DiaryUnit> unit);

private:
    using QuestPtr = UnitPtr<QuestsManager::Quest>;

    void Construct(std::shared_ptr<QuestsManager> quests, std::shared_ptr<DiaryUnit::Fabric> fabric);
    INJECT(Construct);

    void OnCreate() override { CloseOn(_exit); }
    void OnDestroy() override { _subs.TryDispose(); }
    void Add(const QuestPtr& quest);
    void Sort();

    std::shared_ptr<DiaryUnit::Fabric> _fabric;
    QuestUnits<DiaryUnit> _spawnedUnits;
    Ref<DiaryUnit> _expanded;
    Subscriptions _subs;
};
