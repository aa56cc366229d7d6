/*
 * Holds the name input to a fixed set of characters and a word list, and enables the button only
 * when enough text is left. An edit goes through Verify, which writes the cleaned text back and
 * then judges its length.
 */
#include "game_ui/profile/name_field.h"

namespace {

// Counted in bytes after cleaning, which equals characters because the white list is plain ASCII.
// Spaces and stars count too.
constexpr size_t kMinLength = 6;
constexpr std::string_view kWhiteList =
    " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+=_:;.,!&?'\"*";
constexpr std::pair<std::string_view, std::string_view> kBlackList[] = {
    {"  ", " "},      {"   ", " "},     {"    ", " "},    {"     ", " "},   {"      ", " "},
    {"       ", " "}, {"fuck", "****"}, {"shit", "****"}, {"sh1t", "****"}, {"cunt", "****"},
    {"slut", "****"}, {"s1ut", "****"}, {"nazi", "****"},
};

} // namespace

std::string NameField::Clean(std::string name) {
    std::erase_if(name, [](char c) { return kWhiteList.find(c) == kWhiteList.npos; });
    // A pass replaces just the first match of each entry, so passes repeat until one changes
    // nothing. Three spaces become two in the first pass and one in the second, and the third ends
    // the loop. No substitute is longer than its word, so a name never grows.
    for (std::string before; std::exchange(before, name) != name;) {
        for (const auto& [word, substitute] : kBlackList) {
            if (const size_t at = engine::ToLower(name).find(word); at != name.npos)
                name.replace(at, word.size(), substitute);
        }
    }
    return name;
}

void NameField::Init(std::string current, std::function<void(std::string)> onChanged) {
    _input->SetText(std::move(current));
    _onChanged = std::move(onChanged);
}

void NameField::OnCreate() {
    _change->SetListener(this, [this] {
        if (_onChanged) _onChanged(_input->GetText());
    });
    _input->onValueChanged.Add(this, &NameField::Verify);
    Verify(_input->GetText());
}

void NameField::Verify(const std::string& name) {
    // Clean returns its own output unchanged, so running it again on the written text alters
    // nothing.
    _input->SetText(Clean(name));
    const bool longEnough = _input->GetText().size() >= kMinLength;
    _change->SetInteractable(longEnough);
    _changeLabel->SetEnabled(longEnough);
    _invalidLabel->SetEnabled(!longEnough);
}
