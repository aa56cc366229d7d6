#pragma once

#include "engine/ui/widgets.h"
#include "foundation/containers/inspector_dictionary.h"
#include "foundation/pools/fabric.h"
#include "server/records/building.h"
#include "state/quests/quests_manager.h"

class PocketManager;
class PreviewGenerator;
namespace Core::Managers {
class QuestTemplates;
}

/// A quest at a glance: who gives it, what it asks for, and how far the player has come.
class RequiromentPreview : public Component {
public:
    using Fabric = ::Fabric<RequiromentPreview>;
    using Quest = QuestsManager::Quest;

    Ref<ui::Image> _background, _questGiver, _building;
    std::vector<Ref<ui::Image>> _resource;
    Ref<ui::Text> _amount;
    InspectorDictionary<RequirementType, Ref<SceneObject>> _typePreviews;
    std::vector<Ref<SceneObject>> _processState, _readyState;
    /// Optional.
    Ref<ui::Image> _shadow;

    RequiromentPreview& Init(const UnitPtr<Quest>& quest);

private:
    void Construct(std::shared_ptr<Core::Managers::QuestTemplates> templates, Ref<PreviewGenerator> preview,
                   std::shared_ptr<PocketManager> pocket);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    void UpdateInfo(const Quest& quest);
    void SetState(bool ready);
    /// One of the player's unplaced buildings of this scheme, or of any; the empty record when there is none.
    Building GetBuilding(std::optional<int> schemeId) const;

    std::shared_ptr<Core::Managers::QuestTemplates> _templates;
    Ref<PreviewGenerator> _preview;
    std::shared_ptr<PocketManager> _pocket;
    Subscription _sub;
};
