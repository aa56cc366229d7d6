#pragma once

#include "devtools/quest_editor/canvas/node.h"
#include "devtools/quest_editor/popup/quest_edit_pop_up.h"
#include "foundation/pools/fabric.h"

namespace Core::Quests::Tools {

/// The node of one template on the canvas.
class QuestDisplay final : public Component {
public:
    using Fabric = ::Fabric<QuestDisplay>;

    Ref<Tools::Node> _node;
    Ref<ui::Button> _edit;
    Ref<ui::Text> _id, _name, _description;
    InspectorDictionary<QuestTemplateType, Ref<SceneObject>> _backgrounds;
    InspectorDictionary<Target, Ref<SceneObject>> _targets;
    /// Shown while the quest is not available to players.
    Ref<SceneObject> _test;

    void Init(UnitPtr<QuestTemplate> quest, CommitQuest changed);
    /// Whether this quest requires the other. If so, the relation is mixed into the hash.
    bool RelateTo(const QuestDisplay& other, size_t& hash) const;

private:
    static constexpr float _bounds = 6500;

    void Construct(Ref<QuestEditPopUp> questEditPopUp) { _questEditPopUp = std::move(questEditPopUp); }
    INJECT(Construct);
    void OnDestroy() override { _subs.TryDispose(); }
    void UpdateData(const QuestTemplate& quest);
    void OnPositionChanged(Vec2 position);

    Subscriptions _subs;
    bool _ignoreNextUpdate = false;
    UnitPtr<QuestTemplate> _quest;
    CommitQuest _changed;
    Ref<QuestEditPopUp> _questEditPopUp;
};

} // namespace Core::Quests::Tools
