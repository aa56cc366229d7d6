/*
 * Applies the stored language at construction, if one is set, and again whenever the setting
 * changes.
 */
#include "state/storage/localization_update.h"

LocalizationUpdate::LocalizationUpdate(std::shared_ptr<IStorage<SystemLanguage>> language,
                                       LocalizationRoot localization)
    : _localization(localization), _subscription(language->AddListener(this, &LocalizationUpdate::Update)) {
    if (language->HasValue()) Update(language->Value());
}

void LocalizationUpdate::Update(SystemLanguage language) {
    const std::string name = engine::EnumName(language);
    // Compared first, so that choosing the current language does not set it again.
    if (name != _localization.CurrentLanguage()) _localization.SetCurrentLanguage(name);
}
