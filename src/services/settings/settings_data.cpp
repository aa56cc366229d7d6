#include "services/settings/settings_data.h"

#include "engine/platform/device.h"

namespace Common::Settings {

LanguageData::LanguageData() : PrefsData("Language", engine::Device::Language()) {}

void LanguageData::SetValue(std::string_view name) {
    const auto language = engine::ParseEnum<SystemLanguage>(name);
    if (!language) throw std::invalid_argument(std::string(name) + " is not SystemLanguage");
    SetValue(*language);
}

} // namespace Common::Settings
