/*
 * Loads the background and shadow colour for quest kinds from a JSON asset, with the enum
 * QuestTemplateType as the key instead of a plain number.
 */
#pragma once

#include "engine/render/sprite.h"
#include "state/client_catalogs/catalog.h"
#include "state/quests/model/quest_enums.h"

namespace Core::Catalogs {

struct QuestTemplateData : CatalogUnit {
    // The braces start it at the enum's zero value, so it is never uninitialised before the JSON
    // is read.
    QuestTemplateType _id{};
    engine::Sprite _background;
    engine::Color _shadowColor;
    JSON_FIELDS(QuestTemplateData, _id, _background, _shadowColor)

    QuestTemplateType Id() const { return _id; }
    const engine::Sprite& Background() const { return _background; }
    engine::Color ShadowColor() const { return _shadowColor; }
};
using IQuestTemplateData = const QuestTemplateData;

/// The look of each kind of quest.
class QuestTemplateTypeCatalog final : public IdCatalog<QuestTemplateData, QuestTemplateType> {
public:
    QuestTemplateTypeCatalog() : IdCatalog("catalogs/quest_types.json") {}
};

} // namespace Core::Catalogs

using Core::Catalogs::QuestTemplateTypeCatalog, Core::Catalogs::IQuestTemplateData;
