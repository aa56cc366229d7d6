/*
 * Loads the settings from a JSON asset and bounds the version before handing it out, so a major of
 * -1 with a minor of 4 reads "0.4".
 */
#include "foundation/config/project_config.h"

#include "engine/core/assets.h"
#include "engine/core/format.h"

namespace ProjectConfiguration {

std::string ProjectConfig::ProtocolVersion::Version() const {
    return engine::Format("{0}.{1}", _major, _minor);
}

ProjectConfig ProjectConfig::Load() {
    auto config = engine::Assets::Load<ProjectConfig>("config/project.json");
    config._version._major = std::max(config._version._major, 0);
    config._version._minor = std::max(config._version._minor, 0);
    return config;
}

} // namespace ProjectConfiguration
