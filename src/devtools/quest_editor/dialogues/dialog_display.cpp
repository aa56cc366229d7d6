/*
 * Fills a form from a dialogue and builds a dialogue back from its inputs for the callback that
 * came with it.
 */
#include "devtools/quest_editor/dialogues/dialog_display.h"

namespace Core::Quests::Tools {

void DialogDisplay::OnCreate() {
    _save->SetListener(this, &DialogDisplay::Commit);
    _hide->SetListener(this, &DialogDisplay::Hide);
}

void DialogDisplay::Show(const Dialog& dialog, std::function<void(const Dialog&)> onChanged) {
    // Hidden until every input is filled, so that a throw from the rows leaves no half-filled form
    // that Commit would take for a whole dialogue.
    Discard();
    _onChanged = std::move(onChanged);
    _shown = dialog;
    _id->SetText(ToText(dialog.Id));
    _name->SetText(dialog.Name.value_or(""));
    _previewPerson->Init(dialog.PreviewPersonId, AsDropdownList(*_persons));
    _ignore->SetIsOn(dialog.Ignore);
    _speeches->Init(dialog.Speeches);
    _root->SetActive(true);
}

Dialog DialogDisplay::Format() const {
    return {_shown.Id,       _name->GetText(),   _shown.LocalizedName, _previewPerson->ValueOrZero(),
            _ignore->IsOn(), _speeches->Format()};
}

void DialogDisplay::Commit() {
    if (!Expanded() || !_onChanged) return;
    // A copy, since the callback shows the dialogue again, which replaces it.
    const auto onChanged = _onChanged;
    onChanged(Format());
}

void DialogDisplay::Hide() {
    Commit();
    // Comes after the commit, whose callback may have put the dialogue on show again.
    Discard();
}

} // namespace Core::Quests::Tools
