/*
 * Keeps one unit of the list selected and mirrors its flag and name in the current-language
 * display. Init picks the starting unit through the same Select that the buttons use, with the
 * callback detached meanwhile.
 */
#include "windows/settings/language_selector.h"

namespace Core::UI::Windows::Settings {

void LanguageSelector::Init(SystemLanguage language, std::function<void(SystemLanguage)> onChanged) {
    _show->SetListener(this, [this] { _root->SetActive(true); });
    _hide->SetListener(this, [this] { _root->SetActive(false); });
    for (const auto& unit : _units) unit->_select->SetListener(this, [this, unit] { Select(unit); });

    const auto match = std::ranges::find_if(_units, [&](const auto& unit) { return unit->_language == language; });
    _changed = nullptr;
    // The list must not be empty, since at(0) throws then.
    Select(match == _units.end() ? _units.at(0) : *match);
    _changed = std::move(onChanged);
}

void LanguageSelector::Select(const Ref<LanguageSelectorUnit>& unit) {
    // Picking the selected unit again reports nothing.
    if (unit == _selected) return;
    if (_selected) _selected->_selectedRoot->SetActive(false);
    _selected = unit;
    unit->_selectedRoot->SetActive(true);
    _currentImage->SetSprite(unit->Sprite());
    _currentLanguage->SetKey(unit->LocalizationKey());
    if (_changed) _changed(unit->_language);
}

} // namespace Core::UI::Windows::Settings
