#pragma once

#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

/// Shows a key's translation, filled with arguments, in the text on its object. Unlike a text's own key it has a
/// fallback, and warns when the translation is missing.
///
///     window._level = LocalizedTextArgs::On(kit::Label(row), "ui_level");
///     _level->SetArgs(building.level);
class LocalizedTextArgs : public Component {
public:
    std::string _key;
    /// Left empty, the fallback is what the text shows at first.
    std::string _fallbackText;
    Ref<ui::Text> _textComponent;

    static LocalizedTextArgs& On(ui::Text& text, std::string key, std::string fallback = {});

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    template <class... Args>
    void SetArgs(const Args&... args) {
        SetArgs(std::vector<std::string>{ToText(args)...});
    }
    void SetArgs(std::vector<std::string> args);

    ui::Text& TextComponent();
    const std::string& FallbackText();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Translate();
    void UpdateText();

    std::vector<engine::FormatArg> _args;
    std::string _translation;
};
