#pragma once

#include "state/quests/model/dialogs_data.h"

namespace Core::Quests::Tools {

/// The game's dialogue file as the editor last read or wrote it. A save first takes in what was changed outside since
/// then, dialogue by dialogue, and writes over none of it: where a dialogue was changed on both sides, the file keeps
/// its own and the editor's is added under a new id. A file that cannot be read or parsed is left as it is.
class DialogFile {
public:
    /// Reads the file into `data`, which is left empty when it cannot be.
    void Open(DialogsData& data);
    /// Reads the file into `data` again where it changed since, unless `data` holds edits that are in no file, which
    /// the next save merges with it. A file that cannot be read or parsed leaves `data` as it is. Gives whether `data`
    /// changed.
    bool Reopen(DialogsData& data);
    /// Writes the dialogues merged with what the file holds now, and gives `data` the merged list. Gives the new id of
    /// each dialogue that had to move. `more`: the notice keeps what the last save said was taken in or moved.
    std::map<int, int> Save(DialogsData& data, const std::vector<Dialog>& dialogs, bool more = false);

    /// What was taken in, what moved, or why nothing could be written; empty when there is nothing to say.
    std::string Notice() const;

private:
    /// As last read or written.
    std::optional<std::string> _text;
    /// What a save took in or moved.
    std::vector<std::string> _notes;
    /// Why the file was not read or written.
    std::string _fault;
    /// The editor holds edits that the file lacks.
    bool _unsaved = false;
};

} // namespace Core::Quests::Tools
