/*
 * Holds one description object for each requirement type and hands the managers on to them. The
 * look-ups narrow step by step: a quest gives its requirement, a requirement its type, and the
 * type finds the entry.
 */
#pragma once

#include "state/client_catalogs/catalog.h"
#include "state/client_catalogs/requiroment_description.h"

namespace Core::Catalogs {

// Wraps a pointer because the description is abstract and its subclass is known only from the
// entry.
struct RequiromentDescriptionUnit {
    std::shared_ptr<RequiromentDescription> description;

    static RequiromentDescriptionUnit FromJson(const Json& entry) { return {RequiromentDescription::Create(entry)}; }
    // The key comes from the description itself, so it isn't stored twice.
    RequirementType Id() const { return description->Type(); }
};

/// The words for every kind of requirement: `Global<RequiromentDescriptionCatalog>()[req].GetLong(req)`. It can name
/// resources and buildings once start-up has injected it.
class RequiromentDescriptionCatalog final : public Object, IdCatalog<RequiromentDescriptionUnit, RequirementType> {
public:
    RequiromentDescriptionCatalog() : IdCatalog("catalogs/requirement_descriptions.json") {}

    // The units are const here, but the objects they point to are not, so Construct can still
    // change them.
    void Construct(std::shared_ptr<Managers::Resources> resources, std::shared_ptr<Managers::Buildings> buildings) {
        for (const auto& unit : Collection()) unit.description->Construct(resources, buildings);
    }

    // IdCatalog is a private base, so outside code reaches descriptions through these operators.
    IRequiromentDescription& operator[](RequirementType type) const { return *IdCatalog::Get(type).description; }
    IRequiromentDescription& operator[](const QuestsManager::Req& req) const { return (*this)[req.type]; }
    IRequiromentDescription& operator[](const QuestsManager::Quest& quest) const {
        return (*this)[quest.details.Req()];
    }

private:
    INJECT(Construct);
};

} // namespace Core::Catalogs

using Core::Catalogs::RequiromentDescriptionCatalog;
