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

bool Same(const Dialog* one, const Dialog* other) {
    return one && other ? ToJson(*one) == ToJson(*other) : one == other;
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
        if (Same(file, was)) {
            if (edited) merged.dialogs.push_back(*edited);
        } else if (Same(edited, was) || Same(edited, file)) {
            if (file) merged.dialogs.push_back(*file);
        } else if (!file) {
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
    _notice.clear();
    data = DialogsData(std::string());
    try {
        _text = engine::Assets::ReadText(DialogsData::kAsset);
        Parse(*_text);
        data = DialogsData(*_text);
    } catch (const engine::FileError& error) {
        _notice = engine::Format("The dialogue file cannot be read ({0}), so it is left as it is", error.what());
    } catch (const engine::JsonError& error) {
        _notice = engine::Format("The dialogue file is damaged ({0}), so it is left as it is", error.what());
    }
    if (!_notice.empty()) Console::Error(_notice);
}

std::map<int, int> DialogFile::Save(DialogsData& data, const std::vector<Dialog>& dialogs) {
    const auto refuse = [&](const std::string& why) {
        _notice = engine::Format("The dialogue file {0}, so it is left as it is and the edits are in no file", why);
        Console::Error(_notice);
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
    _notice = engine::Join(merged.notes, "\n");
    if (data.GetRaw() == text) {
        _text = text;
    } else if (const auto error =
                   devtools::TrySaveFile("Dialogues", engine::Assets::PathOf(DialogsData::kAsset), data.GetRaw())) {
        _notice = engine::Format("The dialogue file could not be saved, so the edits are in no file: {0}", *error);
    } else {
        _text = data.GetRaw();
    }
    return merged.moved;
}

} // namespace Core::Quests::Tools
