#pragma once

#include "devtools/quest_editor/dialogues/dialog_display.h"
#include "devtools/quest_editor/dialogues/dialog_file.h"
#include "state/quests/model/dialogs_data.h"

namespace Core::Quests::Tools {

/// The dialogue editor. Every commit writes the whole list back to its file, with what was changed there outside.
class DialogsDisplay final : public Component, public IDialogsSource {
public:
    std::shared_ptr<DialogsData> _data;
    Ref<SceneObject> _root;
    Ref<ui::Button> _hide;
    Ref<Dropdown> _dialogSelection;
    Ref<ui::Button> _add;
    Ref<DialogDisplay> _unitDisplay;
    Template<SpeechDisplay> _speech;
    Template<ForkDislpay> _fork;
    Ref<SceneObject> _notice;
    Ref<ui::Text> _noticeText;

    DropdownItems Dialogs() const override;
    const Template<ForkDislpay>& ForkTemplate() const override { return _fork; }
    const Template<SpeechDisplay>& SpeechTemplate() const override { return _speech; }

    /// Reads the dialogue file.
    void Read();
    /// Throws when two dialogues share an id. While the editor is closed, it reads the file again first, so that it
    /// opens on what was mended there.
    void Show();
    void Show(int dialogId);
    void Add();
    void Close();

private:
    void OnCreate() override;
    void Open(std::optional<int> chosen);
    void Load();
    /// Gives the new id of each dialogue that had to move. `more`: the notice keeps what the last save said.
    std::map<int, int> Save(bool more = false);
    /// Shows the file's notice, and what could not be shown below it.
    void Report();
    void Edit(Dropdown& selection);
    void Clear(Dropdown& selection);
    /// Saves the dialogue; gives the id under which the file keeps it.
    int Store(const Dialog& dialog, bool more = false);
    /// Commits what the view shows.
    void OnChanged(const Dialog& dialog);
    /// Shows the dialogue as the file keeps it now, or says why it cannot.
    void GoOnWith(int dialogId);

    OrderedMap<int, Dialog> _dialogs;
    DialogFile _file;
    /// Why a dialogue that a save took in could not be shown; it goes with the file's notice.
    std::string _unshown;
};

DialogsDisplay& AddDialogsDisplay(ui::Box& screen, std::shared_ptr<DialogsData> dialogs);

} // namespace Core::Quests::Tools
