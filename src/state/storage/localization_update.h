#pragma once

#include "engine/platform/localization.h"
#include "engine/platform/system_language.h"
#include "foundation/prelude.h"
#include "foundation/storage/prefs_data.h"

/// The switch that decides which language texts are shown in.
struct LocalizationRoot {
    const std::string& CurrentLanguage() const { return engine::Localization::Language(); }
    void SetCurrentLanguage(std::string_view language) const { engine::Localization::SetLanguage(language); }
};

/// What start-up hands to the services that apply settings.
struct SettingsConfig {
    LocalizationRoot _localization;

    LocalizationRoot Localization() const { return _localization; }
};

/// Keeps the shown language in step with the stored setting.
class LocalizationUpdate : public Object, public IDisposable {
public:
    LocalizationUpdate(std::shared_ptr<IStorage<SystemLanguage>> language, LocalizationRoot localization);

    void Dispose() override { _subscription.Dispose(); }

private:
    void Update(SystemLanguage language);

    LocalizationRoot _localization;
    Subscription _subscription;
};
