/*
 * Paints a quest tile in two parts. Init sets the giver's portrait, the background and the shadow
 * once, while UpdateInfo, run through the subscription, redraws the kind picture, the amount and
 * the ready state. The kind pictures all exist in the tile from the start, and the right one is
 * chosen by switching objects on and off.
 */
#include "game_ui/quests/requiroment_preview.h"

#include "foundation/objects/object_extentions.h"
#include "foundation/utility/text_formatting.h"
#include "region_view/previews/preview_generator.h"
#include "state/building/pocket_manager.h"
#include "state/catalogs/quest_templates.h"
#include "state/client_catalogs/person_catalog.h"
#include "state/client_catalogs/quest_template_type_catalog.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/quests/model/dialogs_data.h"

void RequiromentPreview::Construct(std::shared_ptr<QuestTemplates> templates, Ref<PreviewGenerator> preview,
                                   std::shared_ptr<PocketManager> pocket) {
    _templates = std::move(templates);
    _preview = std::move(preview);
    _pocket = std::move(pocket);
}

RequiromentPreview& RequiromentPreview::Init(const UnitPtr<Quest>& quest) {
    // The old subscription goes first, so a tile given another quest no longer redraws for the
    // former one.
    _sub.Dispose();
    _sub = Follow(*quest, this, &RequiromentPreview::UpdateInfo);

    const int dialogId = _templates->GetTemplate(quest->Current().questId).startDialogueId;
    // The giver is found through the opening dialogue: the template names the dialogue, the
    // dialogue names the person, and the person has the picture.
    _questGiver->SetSprite(Global<PersonCatalog>()[Global<DialogsData>().Get(dialogId).PreviewPersonId].PreviewGfx());

    IQuestTemplateData& look = Global<QuestTemplateTypeCatalog>()[quest->Current().questType];
    _background->SetSprite(look.Background());
    if (_shadow) _shadow->SetColor(look.ShadowColor());
    return *this;
}

void RequiromentPreview::UpdateInfo(const Quest& quest) {
    // An update may arrive after the object is gone, so this check comes before any widget is
    // touched.
    if (!Exists()) return Log<RequiromentPreview>::Error("RequiromentPreview already destroyed");

    const QuestsManager::Req& req = quest.details.Req();
    for (const auto& [type, picture] : _typePreviews._values) picture->SetActive(type == req.type);
    if (req.type == RequirementType::BuildBuilding) {
        _preview->Generate(GetBuilding(req.schemeId), _building);
    } else if (const auto resourceId = req.ResourceId()) {
        // All resource images get the icon, though only the one for the current type is switched
        // on, so there is no need to know which belongs to which type.
        for (const auto& image : _resource) image->SetSprite(Global<ResourceIcons>()[*resourceId]);
    }

    // A requirement with both numbers at zero has nothing to count and shows no text, while 0 of 5
    // still does. Progress is rounded down, so 4.9 of 5 counts as 4 and does not look finished
    // early.
    const bool counts = req.Total() != 0 || req.Progress() != 0;
    _amount->SetText(counts ? Format("{0}/{1}", TextFormatting::FormatWhole(std::floor(req.Progress())),
                                     TextFormatting::FormatWhole(std::floor(req.Total())))
                            : "");
    SetState(req.Ready());
}

// The two groups are opposites. BuildDiaryUnit adds its claim area to the ready group, so this
// call shows and hides that button too.
void RequiromentPreview::SetState(bool ready) {
    SetAllActive(_processState, !ready);
    SetAllActive(_readyState, ready);
}

Building RequiromentPreview::GetBuilding(std::optional<int> schemeId) const {
    const std::vector<Building> pocket = _pocket->Catalog().Values();
    if (pocket.empty()) return {};
    // Without a scheme any building will do, so the picture may differ from one update to the
    // next. The check above keeps Pick away from an empty list.
    if (!schemeId) return Random::Shared().Pick(pocket);
    const auto found = std::ranges::find(pocket, *schemeId, &Building::schemeId);
    return found != pocket.end() ? *found : Building();
}
