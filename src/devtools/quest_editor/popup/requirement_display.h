#pragma once

#include "devtools/quest_editor/popup/requirement_panels.h"
#include "foundation/pools/fabric.h"

namespace Core::Quests::Tools {

/// The choice of a requirement's kind, over the panel that serves it.
class RequirementDisplay final : public Component {
public:
    using Fabric = ::Fabric<RequirementDisplay>;

    Ref<Dropdown> _type;
    std::vector<Ref<RequirementDataDisplay>> _data;

    /// Throws for an object without a kind.
    RequirementDisplay& Init(const Json& requirement);
    /// Keys that the panel has no input for are kept, for as long as the kind is.
    Json Format() const;

private:
    /// Another kind starts from empty inputs.
    void Refresh(Dropdown& kind);

    Json _loaded = Json::MakeObject();
};

} // namespace Core::Quests::Tools
