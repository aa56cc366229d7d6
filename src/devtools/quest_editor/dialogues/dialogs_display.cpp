#include "devtools/quest_editor/dialogues/dialogs_display.h"

namespace Core::Quests::Tools {

void DialogsDisplay::OnCreate() {
    _hide->SetListener(this, &DialogsDisplay::Close);
    _add->SetListener(this, &DialogsDisplay::Add);
}

DropdownItems DialogsDisplay::Dialogs() const {
    DropdownItems items;
    for (const auto& [id, dialog] : _dialogs) items.emplace_back(id, dialog.Name.value_or(""), true);
    return items;
}

void DialogsDisplay::Show() {
    if (!_root->IsActiveSelf()) {
        const bool changed = _file.Reopen(*_data);
        _unshown.clear();
        Report();
        // The dialogue on show is as the file held it when the editor closed.
        if (changed && _unitDisplay->Expanded()) {
            const int shown = _unitDisplay->Format().Id;
            _unitDisplay->Discard();
            return GoOnWith(shown);
        }
    }
    Open(_dialogSelection->Value());
}

void DialogsDisplay::Open(std::optional<int> chosen) {
    Load();
    _dialogSelection->Init(chosen, Dialogs(), engine::Weakly(this, &DialogsDisplay::Clear),
                           engine::Weakly(this, &DialogsDisplay::Edit));
    _root->SetActive(true);
}

void DialogsDisplay::Show(int dialogId) {
    _unitDisplay->Commit();
    // The commit took in the file's changes, which may have deleted this one.
    Load();
    if (!_dialogs.contains(dialogId)) return Open(std::nullopt);
    Open(dialogId);
    _unitDisplay->Show(_dialogs.at(dialogId), engine::Weakly(this, &DialogsDisplay::OnChanged));
}

void DialogsDisplay::Load() {
    _dialogs.clear();
    for (const Dialog& dialog : _data->Get()) {
        if (!_dialogs.try_emplace(dialog.Id, dialog).second)
            throw std::invalid_argument(Format("Two dialogues have the id {0}", dialog.Id));
    }
}

void DialogsDisplay::Read() {
    _file.Open(*_data);
    _unshown.clear();
    Report();
}

std::map<int, int> DialogsDisplay::Save(bool more) {
    std::vector<Dialog> dialogs;
    for (const auto& [id, dialog] : _dialogs) dialogs.push_back(dialog);
    auto moved = _file.Save(*_data, dialogs, more);
    if (!more) _unshown.clear();
    Report();
    return moved;
}

void DialogsDisplay::Report() {
    std::string notice = _file.Notice();
    if (!_unshown.empty()) notice += (notice.empty() ? "" : "\n") + _unshown;
    _notice->SetActive(!notice.empty());
    _noticeText->SetText(std::move(notice));
}

void DialogsDisplay::Add() {
    // The edits on show go first, and their save takes in the file's changes, so that the id chosen is free there too.
    const bool committed = _unitDisplay->Expanded();
    _unitDisplay->Commit();
    int id = 1;
    while (_dialogs.contains(id)) ++id;
    // What the commit's save said stays on show.
    const int made = Store({.Id = id}, committed);
    _unitDisplay->Discard();
    Show(made);
}

int DialogsDisplay::Store(const Dialog& dialog, bool more) {
    _dialogs[dialog.Id] = dialog;
    const auto moved = Save(more);
    const auto to = moved.find(dialog.Id);
    return to == moved.end() ? dialog.Id : to->second;
}

void DialogsDisplay::Edit(Dropdown& selection) {
    if (_dialogs.contains(selection.ValueOrZero())) Show(selection.ValueOrZero());
}

void DialogsDisplay::Clear(Dropdown& selection) {
    if (!selection.Value() || _dialogs.erase(*selection.Value()) == 0) return;
    // The dialogue on show is the chosen one, and its next commit would bring it back.
    _unitDisplay->Discard();
    Save();
    Open(std::nullopt);
}

void DialogsDisplay::OnChanged(const Dialog& dialog) {
    const int kept = Store(dialog);
    if (!_unitDisplay->Expanded()) return Show();
    // The view goes on with the dialogue as the file keeps it now: under a new id where the file has a version of its
    // own under this one, as the file has it where only the file changed it, and not at all where it was deleted there.
    _unitDisplay->Discard();
    GoOnWith(kept);
}

void DialogsDisplay::GoOnWith(int dialogId) {
    try {
        Show(dialogId);
    } catch (const InvalidOperationError& error) {
        // The file's version has a row that the editor has no row for. What the designer did next (another pick, a
        // new dialogue, closing) goes on.
        _unshown = Format("Dialogue {0}, as the file keeps it now, cannot be shown ({1})", dialogId, error.what());
        Report();
    }
}

void DialogsDisplay::Close() {
    if (_unitDisplay->Expanded()) {
        _unitDisplay->Commit();
    } else {
        Save();
    }
    _root->SetActive(false);
}

} // namespace Core::Quests::Tools
