#pragma once

#include "devtools/quest_editor/canvas/dynamic_pointer.h"
#include "devtools/quest_editor/canvas/quest_display.h"
#include "devtools/quest_editor/canvas/quest_files.h"
#include "devtools/quest_editor/widgets/item_sources.h"
#include "foundation/reactive/updatable_collection.h"
#include "state/quests/model/quests_data.h"

namespace Core::Quests::Tools {

/// The canvas of quests and the history of its edits, which is kept in a file of its own with every edit. The game's
/// quest file holds the version on show wherever that loses nothing; `_notice` says what is not kept, and why.
class QuestsDisplay final : public Component, public IEditorQuestsSource {
public:
    Template<QuestDisplay> _template;
    Ref<SceneObject> _root;
    InspectorDictionary<QuestTemplateType, Ref<ui::Button>> _create;
    Ref<ui::Button> _previous, _next, _export;
    Ref<SceneObject> _connectionsRoot;
    Template<DynamicPointer> _connectionTemplate;
    Ref<SceneObject> _notice;
    Ref<ui::Text> _noticeText;

    std::vector<QuestTemplate> Quests() const override { return _quests.Values(); }

    void Init(std::shared_ptr<QuestsData> data);
    /// Writes the version on show to a dated file in the data folder.
    void Export();
    void MoveHistory(int delta);
    void CreateQuest(QuestTemplateType type);
    /// Makes the edit a new version, in place of any that a step back had left ahead.
    void OnChanged(const QuestTemplate& quest);

private:
    void Construct(Ref<QuestEditPopUp> questEditPopUp, std::shared_ptr<QuestDisplay::Fabric> fabric);
    INJECT(Construct);
    void OnUpdate() override;
    void OnDestroy() override { _subs.TryDispose(); }

    UnitPtr<QuestTemplate> Find(int id) const;
    /// Brings the canvas in line with the version at `index`.
    void ShowVersion(int index);
    /// Puts the files' notice on the screen.
    void Report();
    void OnCreated(const UnitPtr<QuestTemplate>& unit);
    void OnDestroying(const UnitPtr<QuestTemplate>& unit);
    void UpdateConnections();

    UpdatableCollection<QuestTemplate> _quests;
    OrderedMap<int, Ref<QuestDisplay>> _spawnedUnits;
    std::vector<Ref<DynamicPointer>> _connections;
    Subscriptions _subs;
    std::shared_ptr<QuestsData> _data;
    std::optional<QuestFiles> _files;
    Ref<QuestEditPopUp> _questEditPopUp;
    std::shared_ptr<QuestDisplay::Fabric> _fabric;
    int _index = 0;
    size_t _connectionsHash = 0;
};

} // namespace Core::Quests::Tools
