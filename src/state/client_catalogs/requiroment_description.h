#pragma once

#include "state/quests/model/localized_text.h"
#include "state/quests/quests_manager.h"

namespace Core::Managers {
class Buildings;
class Resources;
} // namespace Core::Managers

namespace Core::Catalogs {

/// Puts one kind of quest requirement into words. The variants differ in what they fill into the long text.
class RequiromentDescription {
public:
    /// The entry's "variant" names the class.
    static std::shared_ptr<RequiromentDescription> Create(const Json& entry);

    explicit RequiromentDescription(const Json& entry);
    virtual ~RequiromentDescription() = default;

    void Construct(std::shared_ptr<Managers::Resources> resources, std::shared_ptr<Managers::Buildings> buildings);

    RequirementType Type() const { return _type; }
    std::string GetShort(const QuestsManager::Req&) const { return _shortDescription.Text(); }
    std::string GetLong(const QuestsManager::Req& req) const { return FormatLong(req, _longDescription.Text()); }

protected:
    virtual std::string FormatLong(const QuestsManager::Req& req, const std::string& text) const = 0;

    /// Both are empty until the catalogs have been injected and loaded.
    std::string ResourceName(const QuestsManager::Req& req) const;
    std::string BuildingName(const QuestsManager::Req& req) const;

private:
    RequirementType _type;
    Quests::LocalizedText _shortDescription;
    Quests::LocalizedText _longDescription;
    std::shared_ptr<Managers::Resources> _resources;
    std::shared_ptr<Managers::Buildings> _buildings;
};
using IRequiromentDescription = const RequiromentDescription;

} // namespace Core::Catalogs

using Core::Catalogs::IRequiromentDescription;
