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

void DialogsDisplay::Open(std::optional<int> chosen) {
    Load();
    _dialogSelection->Init(chosen, Dialogs(), engine::Weakly(this, &DialogsDisplay::Clear),
                           engine::Weakly(this, &DialogsDisplay::Edit));
    _root->SetActive(true);
}

void DialogsDisplay::Show(int dialogId) {
    _unitDisplay->Commit();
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
    Report();
}

std::map<int, int> DialogsDisplay::Save() {
    std::vector<Dialog> dialogs;
    for (const auto& [id, dialog] : _dialogs) dialogs.push_back(dialog);
    auto moved = _file.Save(*_data, dialogs);
    Report();
    return moved;
}

void DialogsDisplay::Report() {
    _noticeText->SetText(_file.Notice());
    _notice->SetActive(!_file.Notice().empty());
}

void DialogsDisplay::Add() {
    int id = 1;
    while (_dialogs.contains(id)) ++id;
    OnChanged({.Id = id});
    Show(id);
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
    _dialogs[dialog.Id] = dialog;
    const auto moved = Save();
    if (const auto to = moved.find(dialog.Id); to != moved.end() && _unitDisplay->Expanded()) {
        // The file has its own version under this id now: the editor's goes on under the new one.
        _unitDisplay->Discard();
        Show(to->second);
    } else {
        Show();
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
