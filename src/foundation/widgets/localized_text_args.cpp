/*
 * Looks up a key's translation, keeps it as a pattern and writes it, with the arguments filled in,
 * to the text on the same object. Enabling, a change of language or a new key leads through
 * Translate to UpdateText; new arguments go straight to UpdateText.
 */
#include "foundation/widgets/localized_text_args.h"

#include "engine/platform/localization.h"
#include "engine/ui/text.h"
#include "foundation/log/log.h"

LocalizedTextArgs& LocalizedTextArgs::On(ui::Text& text, std::string key, std::string fallback) {
    auto& localized = text.Node().Add<LocalizedTextArgs>();
    // Set before the key, because SetKey may translate at once and then need the fallback.
    localized._fallbackText = std::move(fallback);
    localized.SetKey(std::move(key));
    return localized;
}

void LocalizedTextArgs::SetKey(std::string key) {
    _key = std::move(key);
    // While inactive only the key is stored; OnEnable translates it later.
    if (IsActiveAndEnabled()) Translate();
}

void LocalizedTextArgs::SetArgs(std::vector<std::string> args) {
    _args.assign(args.begin(), args.end());
    UpdateText();
}

ui::Text& LocalizedTextArgs::TextComponent() {
    if (!_textComponent) _textComponent = Node().Get<ui::Text>();
    return *_textComponent;
}

const std::string& LocalizedTextArgs::FallbackText() {
    // Caught once, on first need, and kept, since UpdateText overwrites what the text shows.
    if (_fallbackText.empty()) _fallbackText = TextComponent().GetText();
    return _fallbackText;
}

void LocalizedTextArgs::OnEnable() {
    engine::Localization::LanguageChanged().Add(this, &LocalizedTextArgs::Translate);
    Translate();
}

void LocalizedTextArgs::OnDisable() {
    engine::Localization::LanguageChanged().Remove(this);
}

void LocalizedTextArgs::Translate() {
    if (_key.empty()) return;
    if (auto translation = engine::Localization::Find(_key)) {
        _translation = std::move(*translation);
    } else {
        Log<LocalizedTextArgs>::Warn(Format("[Localization]No loc, key:\"{0}\", default:\"{1}\". at {2}", _key,
                                            FallbackText(), LogExtentions::GetHierarchyName(*this)));
    }
    UpdateText();
}

void LocalizedTextArgs::UpdateText() {
    const std::string pattern = _translation.empty() ? FallbackText() : _translation;
    // Without arguments the pattern is passed on untouched, placeholders included. With them, a
    // backslash followed by n becomes a line break.
    TextComponent().SetText(_args.empty() ? pattern : engine::Replace(engine::FormatList(pattern, _args), "\\n", "\n"));
}
