#pragma once

#include "game_ui/quests/diary_button_unit.h"
#include "game_ui/quests/quest_units.h"
#include "windows/framework/windows_manager.h"

/// The HUD's strip of active quests, each of which opens the diary at itself.
class DiaryButton : public Component, public ILocalOverlap {
public:
    Template<DiaryButtonUnit> _template;
    Ref<SceneObject> _root;
    Ref<ui::ScrollView> _scroll;
    /// Seconds for which the strip cannot be dragged after it appears.
    float _disableDuration = 0;

private:
    using QuestPtr = UnitPtr<QuestsManager::Quest>;

    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<QuestsManager> quests,
                   std::shared_ptr<DiaryButtonUnit::Fabric> fabric);
    INJECT(Construct);

    void OnStart() override;
    void OnDestroy() override { _subs.TryDispose(); }
    void Add(const QuestPtr& quest);
    void Scroll(QuestPtr quest, bool newQuest);

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<DiaryButtonUnit::Fabric> _fabric;
    QuestUnits<DiaryButtonUnit> _spawnedUnits;
    Subscriptions _subs;
};
