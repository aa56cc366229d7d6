/*
 * Pairs a requirement's kind with the panel that edits it. Every panel is offered the kind, and
 * the one that serves it shows itself; on Format the first panel to answer gives the result.
 */
#include "devtools/quest_editor/popup/requirement_display.h"

#include "foundation/reflection/json_object_extensions.h"
#include "state/quests/model/requirements.h"

namespace Core::Quests::Tools {

RequirementDisplay& RequirementDisplay::Init(const Json& requirement) {
    if (!JsonObjectExtensions::CanCast<Requirement>(requirement)) {
        throw engine::JsonError(engine::Format("Cannot cast {0} to Requirement", requirement.Dump()));
    }
    const RequirementType type = FromJson<Requirement>(requirement).type;
    _type->Init(static_cast<int>(type), DropdownEnumUnit::AsDropdownList<RequirementType>(), {},
                engine::Weakly(this, &RequirementDisplay::Refresh));
    for (const auto& panel : _data) panel->Init(type, requirement);
    // Stored last, so an object that a panel refuses does not replace the one before it.
    _loaded = requirement;
    return *this;
}

void RequirementDisplay::Refresh(Dropdown& kind) {
    const Requirement fresh{static_cast<RequirementType>(kind.ValueOrZero())};
    // Replacing the object here keeps Format from merging keys of the former kind into the new
    // one.
    _loaded = ToJson(fresh);
    for (const auto& panel : _data) panel->Init(fresh.type, _loaded);
}

Json RequirementDisplay::Format() const {
    const auto type = static_cast<RequirementType>(_type->ValueOrZero());
    for (const auto& panel : _data) {
        auto requirement = panel->TryFormat(type);
        if (!requirement) continue;
        for (const auto& [key, value] : _loaded.Fields()) {
            // The panel's values win: amount 5 from the panel over a loaded amount 2 and a key x
            // gives amount 5 and x.
            if (!requirement->Contains(key)) requirement->Set(key, value);
        }
        return *std::move(requirement);
    }
    // Reached when the dropdown holds a kind that no panel serves.
    throw NullReferenceError(engine::Format("Cannot format {0}", type));
}

} // namespace Core::Quests::Tools
