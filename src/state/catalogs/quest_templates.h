#pragma once

#include "state/catalogs/catalog_base.h"
#include "state/quests/model/quests.h"

namespace Core::Managers {

class QuestTemplates final : public CatalogBase<Quests::Quests> {
public:
    std::string GetCatalogName() const override { return "getQuestsData"; }

    /// The default template when none has this id.
    QuestTemplate GetTemplate(int id) const { return Catalog().Current().GetTemplate(id); }
};

} // namespace Core::Managers

using Core::Managers::QuestTemplates;
