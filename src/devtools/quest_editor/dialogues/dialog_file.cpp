/*
 * Merges three states of the dialogues: the text last read or written, the file as it is now, and
 * the editor's list. Save reads the file again, merges and writes only when the text comes out
 * different. `_text` moves on only after a good parse or write, so it stays the common base of
 * both sides. A failed save sets `_unsaved` where edits are missing from the file, and Reopen then
 * leaves the data alone until a save succeeds or Open starts afresh.
 */
#include "devtools/quest_editor/dialogues/dialog_file.h"

#include "devtools/forms/status_line.h"
#include "engine/core/assets.h"
#include "engine/core/lookup.h"
#include "engine/core/text.h"

namespace Core::Quests::Tools {

namespace {

/// Throws engine::JsonError.
std::vector<Dialog> Parse(const std::string& text) {
    return DialogsData(text).Get();
}

// Null stands for a dialogue that a side does not have: two nulls are the same, and one null
// differs from any dialogue.
bool Same(const Dialog* one, const Dialog* other) {
    return one && other ? ToJson(*one) == ToJson(*other) : one == other;
}

bool Differ(const std::vector<Dialog>& one, const std::vector<Dialog>& other) {
    return ToJson(one) != ToJson(other);
}

struct Merged {
    std::vector<Dialog> dialogs;
    std::map<int, int> moved;
    std::vector<std::string> notes;
};

/// Each dialogue as the side that changed it since `base` has it. One that both sides changed keeps the file's
/// version, and the editor's moves to a free id.
Merged Merge(const std::vector<Dialog>& base, const std::vector<Dialog>& theirs, const std::vector<Dialog>& ours) {
    const auto find = [](const std::vector<Dialog>& dialogs, int id) {
        return engine::FindBy(dialogs, &Dialog::Id, id);
    };
    // Ids in the file's order, then those that only the editor has. Each id is listed once, so a
    // second dialogue under it would be lost, which is why Save refuses a file with duplicates.
    std::vector<int> ids;
    for (const auto* side : {&theirs, &ours}) {
        for (const Dialog& dialog : *side) {
            if (std::ranges::find(ids, dialog.Id) == ids.end()) ids.push_back(dialog.Id);
        }
    }

    Merged merged;
    std::vector<Dialog> moving;
    for (const int id : ids) {
        const Dialog *was = find(base, id), *file = find(theirs, id), *edited = find(ours, id);
        // The file left this one alone, so the editor decides: its version is taken, a missing one
        // stays deleted, and an id new in the editor, null in both others, is added.
        if (Same(file, was)) {
            if (edited) merged.dialogs.push_back(*edited);
        } else if (Same(edited, was) || Same(edited, file)) {
            // Only the file changed it, or both made the same change. A null here means that it
            // was deleted outside, and it stays deleted.
            if (file) merged.dialogs.push_back(*file);
        } else if (!file) {
            // Deleted in the file but changed in the editor: the edit wins and keeps its id. It
            // cannot be null here, as two nulls were caught above.
            merged.dialogs.push_back(*edited);
        } else {
            merged.dialogs.push_back(*file);
            if (edited) {
                moving.push_back(*edited);
            } else {
                merged.notes.push_back(engine::Format(
                    "Dialogue {0} was changed in the file outside the editor, so it is not deleted", id));
            }
        }
    }
    // Waits until all ids are merged, so that a free one is free on both sides. With 1, 2 and 4
    // taken, the first to move gets 3 and the next gets 5.
    for (Dialog& dialog : moving) {
        int id = 1;
        while (find(merged.dialogs, id)) ++id;
        merged.moved[dialog.Id] = id;
        merged.notes.push_back(
            engine::Format("Dialogue {0} was changed in the file outside the editor too, so the editor's version is "
                           "saved as dialogue {1}",
                           dialog.Id, id));
        dialog.Id = id;
        merged.dialogs.push_back(std::move(dialog));
    }
    return merged;
}

std::optional<int> TwiceIn(const std::vector<Dialog>& dialogs) {
    for (auto at = dialogs.begin(); at != dialogs.end(); ++at) {
        if (std::any_of(dialogs.begin(), at, [&](const Dialog& before) { return before.Id == at->Id; })) return at->Id;
    }
    return std::nullopt;
}

} // namespace

void DialogFile::Open(DialogsData& data) {
    data = DialogsData(std::string());
    // With no text to compare with, Reopen takes whatever it reads as changed.
    _text.reset();
    _unsaved = false;
    Reopen(data);
}

bool DialogFile::Reopen(DialogsData& data) {
    if (_unsaved) return false;
    _notes.clear();
    _fault.clear();
    try {
        std::string text = engine::Assets::ReadText(DialogsData::kAsset);
        if (text == _text) return false;
        // Parsed before anything is stored, so a damaged file throws while `_text` and `data` are
        // still as they were.
        Parse(text);
        _text = std::move(text);
        data = DialogsData(*_text);
        return true;
    } catch (const engine::FileError& error) {
        _fault = engine::Format("The dialogue file cannot be read ({0}), so it is left as it is", error.what());
    } catch (const engine::JsonError& error) {
        _fault = engine::Format("The dialogue file is damaged ({0}), so it is left as it is", error.what());
    }
    Console::Error(_fault);
    return false;
}

std::string DialogFile::Notice() const {
    std::vector<std::string> lines = _notes;
    if (!_fault.empty()) lines.push_back(_fault);
    return engine::Join(lines, "\n");
}

std::map<int, int> DialogFile::Save(DialogsData& data, const std::vector<Dialog>& dialogs, bool more) {
    if (!more) _notes.clear();
    _fault.clear();
    const auto refuse = [&](const std::string& why) {
        _fault = engine::Format("The dialogue file {0}, so it is left as it is and the edits are in no file", why);
        Console::Error(_fault);
        // Judged against the text last read, as the present file gave none to use; if nothing was
        // ever read, any dialogue counts as unsaved.
        _unsaved = Differ(dialogs, _text ? Parse(*_text) : std::vector<Dialog>());
        data.Set(dialogs);
        return std::map<int, int>();
    };
    std::string text;
    std::vector<Dialog> theirs;
    try {
        text = engine::Assets::ReadText(DialogsData::kAsset);
        theirs = Parse(text);
    } catch (const engine::FileError& error) {
        return refuse(engine::Format("cannot be read ({0})", error.what()));
    } catch (const engine::JsonError& error) {
        return refuse(engine::Format("is damaged ({0})", error.what()));
    }
    if (const auto id = TwiceIn(theirs)) return refuse(engine::Format("holds two dialogues with the id {0}", *id));

    // For an unchanged file the base equals the file, so the merge comes down to the editor's
    // list.
    std::vector<Dialog> base = theirs;
    const bool changed = text != _text;
    if (changed) {
        base.clear();
        try {
            if (_text) base = Parse(*_text);
        } catch (const engine::JsonError&) {
            // Nothing was read from it, so all of the file is new to the editor.
        }
    }
    Merged merged = Merge(base, theirs, dialogs);
    if (changed)
        merged.notes.insert(merged.notes.begin(),
                            "The dialogue file was changed outside the editor, and its changes are kept");
    data.Set(merged.dialogs);
    if (data.GetRaw() == text) {
        _text = text;
    } else if (const auto error =
                   devtools::TrySaveFile("Dialogues", engine::Assets::PathOf(DialogsData::kAsset), data.GetRaw())) {
        _fault = engine::Format("The dialogue file could not be saved, so the edits are in no file: {0}", *error);
        // `_text` stays behind, so the next save merges from the same base. The moved ids are
        // still handed back, because `data` already uses them.
        _unsaved = Differ(merged.dialogs, theirs);
        return merged.moved;
    } else {
        _text = data.GetRaw();
    }
    _unsaved = false;
    for (std::string& note : merged.notes) {
        // With `more`, notes of the save before are still here, and the same one is not said
        // twice.
        if (std::ranges::find(_notes, note) == _notes.end()) _notes.push_back(std::move(note));
    }
    return merged.moved;
}

} // namespace Core::Quests::Tools
