/*
 * Builds requirement descriptions from JSON entries and fills their long texts with values from a
 * requirement. Create picks the subclass by the entry's variant, and the base constructor reads
 * the type and both texts. GetLong later hands the long text to the subclass's FormatLong. Names
 * come from the resource and building managers, which Construct supplies after creation.
 */
#include "state/client_catalogs/requiroment_description.h"

#include "foundation/utility/text_formatting.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"

namespace Core::Catalogs {
namespace {

using Quests::LocalizedText;
using Req = QuestsManager::Req;

// Turns the two characters backslash and n into a real line break. The callers apply it after
// filling in values, so it acts on inserted names too.
std::string WithLineBreaks(const std::string& text) {
    return engine::Replace(text, "\\n", "\n");
}

// Takes nothing from the requirement: the long text passes through unchanged.
class SimpleRequiromentDescription final : public RequiromentDescription {
    using RequiromentDescription::RequiromentDescription;

    std::string FormatLong(const Req&, const std::string& text) const override { return text; }
};

// Fills {0} with the total, rounded half to even: 2.5 becomes 2 and 3.5 becomes 4.
class OnlyTotalRequiromentDescription final : public RequiromentDescription {
    using RequiromentDescription::RequiromentDescription;

    std::string FormatLong(const Req& req, const std::string& text) const override {
        return WithLineBreaks(Format(text, TextFormatting::FormatWhole(engine::RoundHalfEven(req.Total()))));
    }
};

// Fills {0} with the rounded total and {1} with the resource's name, so the text must keep to that
// numbering.
class ProduceSpecificGoodRequiromentDescription final : public RequiromentDescription {
    using RequiromentDescription::RequiromentDescription;

    std::string FormatLong(const Req& req, const std::string& text) const override {
        return WithLineBreaks(
            Format(text, TextFormatting::FormatWhole(engine::RoundHalfEven(req.Total())), ResourceName(req)));
    }
};

/// The placeholders number those of amount, resource and building that the entry asks for, in that order.
class UniversalRequiromentDescription final : public RequiromentDescription {
public:
    explicit UniversalRequiromentDescription(const Json& entry)
        : RequiromentDescription(entry),
          _amount(FromJson<bool>(entry["amount"])),
          _resource(FromJson<bool>(entry["resource"])),
          _building(FromJson<bool>(entry["building"])),
          _overrideAny(FromJson<bool>(entry["overrideAny"])),
          _longAnyDescription(FromJson<LocalizedText>(entry["longAnyDescription"])) {}

private:
    std::string FormatLong(const Req& req, const std::string& text) const override {
        // Both the entry and the requirement must ask for this; a requirement that leaves it unset
        // counts as false.
        const bool any = _overrideAny && req.any.value_or(false);
        std::vector<engine::FormatArg> args;
        // Values left out don't reserve a number. With amount and building on but resource off,
        // {0} is the amount and {1} the building; if any holds too, just {0} remains. The amount
        // goes in without the rounding of the other variants.
        if (_amount) args.emplace_back(req.Total());
        if (_resource && !any) args.emplace_back(ResourceName(req));
        if (_building && !any) args.emplace_back(BuildingName(req));
        const std::string pattern = any ? _longAnyDescription.Text() : text;
        // With no values the pattern skips formatting altogether, so braces in it would stay as
        // written.
        return WithLineBreaks(args.empty() ? pattern : engine::FormatList(pattern, args));
    }

    bool _amount;
    bool _resource;
    bool _building;
    bool _overrideAny;
    LocalizedText _longAnyDescription;
};

} // namespace

// The names must match exactly; an unknown one throws, so a new variant needs its own line here as
// well as a class.
std::shared_ptr<RequiromentDescription> RequiromentDescription::Create(const Json& entry) {
    const std::string& variant = entry["variant"].AsString();
    if (variant == "Simple") return std::make_shared<SimpleRequiromentDescription>(entry);
    if (variant == "OnlyTotal") return std::make_shared<OnlyTotalRequiromentDescription>(entry);
    if (variant == "ProduceSpecificGood") return std::make_shared<ProduceSpecificGoodRequiromentDescription>(entry);
    if (variant == "Universal") return std::make_shared<UniversalRequiromentDescription>(entry);
    throw engine::JsonError("There is no variant " + variant);
}

RequiromentDescription::RequiromentDescription(const Json& entry)
    : _type(FromJson<RequirementType>(entry["type"])),
      _shortDescription(FromJson<LocalizedText>(entry["shortDescription"])),
      _longDescription(FromJson<LocalizedText>(entry["longDescription"])) {}

// Separate from the constructor because entries are built from JSON alone, before the managers are
// at hand.
void RequiromentDescription::Construct(std::shared_ptr<Managers::Resources> resources,
                                       std::shared_ptr<Managers::Buildings> buildings) {
    _resources = std::move(resources);
    _buildings = std::move(buildings);
}

// Gives an empty name before Construct has supplied the manager. A requirement without a resource
// id looks up id 0.
std::string RequiromentDescription::ResourceName(const Req& req) const {
    return _resources ? ResourceExtentions::GetName(_resources->Get(req.ResourceId().value_or(0))) : "";
}

std::string RequiromentDescription::BuildingName(const Req& req) const {
    return _buildings ? CatalogBuildingExtentions::GetName(_buildings->Get(req.schemeId.value_or(0))) : "";
}

} // namespace Core::Catalogs
