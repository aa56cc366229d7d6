/*
 * Shows one speaker's lines a bubble at a time. Display replaces the bubble and returns a wait on
 * _trigger, which a tap on _next sets.
 */
#include "game_ui/dialogues/speech_display.h"

#include "state/client_catalogs/person_catalog.h"

SpeechBubble& SpeechBubble::Show(std::string name, const Core::Quests::LocalizedText& replic) {
    _name->SetText(std::move(name));
    _text->SetText(replic.Text());
    return *this;
}

namespace Core::UI::Windows::Dialogs {

void SpeechDisplay::OnCreate() {
    _next->SetListener(this, [this] { _trigger.Set(); });
}

Task<> SpeechDisplay::Display(const Quests::Speech& line, const CancellationToken& cancellation) {
    IPerson& person = Global<PersonCatalog>()[line.PersonId];
    // The portrait and _personId are fixed by the first line, so DialogWindow checks Compatible
    // before sending another.
    if (!std::exchange(_personMoved, true)) {
        _person->SetSprite(person.Gfx());
        _personId = line.PersonId;
    }
    if (_current) _current->Hide();
    _current = _template.Instantiate(*_bubblesRoot)->Show(person.Name(), line.Replic);
    return _trigger.Reset().Wait(cancellation);
}

} // namespace Core::UI::Windows::Dialogs
