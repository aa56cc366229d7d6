#pragma once

#include <functional>

#include "engine/platform/system_language.h"
#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace Core::UI::Windows::Settings {

class LanguageSelectorUnit : public Component {
public:
    SystemLanguage _language = SystemLanguage::English;
    Ref<ui::Image> _image;
    Ref<ui::Button> _select;
    Ref<SceneObject> _selectedRoot;
    Ref<ui::Text> _localizedName;

    const ::Sprite& Sprite() const { return _image->GetSprite(); }
    const std::string& LocalizationKey() const { return _localizedName->Key(); }
};

/// The current language, and a list to change it from.
class LanguageSelector : public Component {
public:
    Ref<ui::Button> _show, _hide;
    Ref<SceneObject> _root;
    Ref<ui::Image> _currentImage;
    Ref<ui::Text> _currentLanguage;
    std::vector<Ref<LanguageSelectorUnit>> _units;

    /// A language that is not on the list shows as the first one, which is what the texts fall back to.
    void Init(SystemLanguage language, std::function<void(SystemLanguage)> onChanged);
    void Select(const Ref<LanguageSelectorUnit>& unit);

private:
    Ref<LanguageSelectorUnit> _selected;
    std::function<void(SystemLanguage)> _changed;
};

} // namespace Core::UI::Windows::Settings
