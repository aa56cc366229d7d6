#pragma once

#include "engine/ui/text.h"
#include "foundation/config/project_config.h"
#include "foundation/prelude.h"

/// The versions of this build, and in red whatever makes it no release.
class BuildInfoDisplay : public Component {
public:
    Ref<ui::Text> _info;

private:
    void Construct(std::shared_ptr<ProjectConfig> config);
    INJECT(Construct);
};
