#pragma once

#include "state/quests/model/quests.h"

namespace Core::Quests {

/// Every saved version of the quest configuration, oldest first. An index out of range throws.
class QuestsData {
public:
    /// The file beside the game's quest file that keeps the versions between openings of the editor.
    static constexpr std::string_view kAsset = "quests/quests_history.json";

    QuestsData() = default;
    explicit QuestsData(std::vector<std::string> jsons, int historyLimit = 100);

    /// The stored versions. The history names the version that the editor last wrote to the game's quest file; a file
    /// that differs from it was changed outside the editor, even when it equals an older version, and joins as the
    /// newest. The history is written at once then. A history that does not name one takes any version that matches.
    static QuestsData Load();
    /// Writes every version to the history file, with the one that the game's quest file holds, and gives its path.
    /// Throws engine::FileError.
    std::filesystem::path Save();
    /// The game's quest file now holds this version, which the editor wrote there.
    void Wrote(int historyIndex);
    /// False while the game's quest file holds a change made outside the editor that the history file lacks. Nothing
    /// may write over that file then, since the change would be kept nowhere.
    bool KeepsQuestFile() const { return _questFileKept; }

    int Total() const { return static_cast<int>(_jsons.size()); }
    const std::string& GetRaw(int historyIndex) const { return _jsons.at(historyIndex); }
    Quests Get(int historyIndex) const;
    /// Drops every later version, and the oldest ones beyond the limit.
    void Set(std::vector<QuestTemplate> templates, int index);
    /// An edit: as Set, except that a change made outside the editor that the history file lacks is not dropped with
    /// the later versions, but stays just before the new one.
    void Commit(std::vector<QuestTemplate> templates, int index);
    /// From the newest version.
    QuestTemplate GetTemplate(int id) const;

    engine::Json ToJson() const;
    static QuestsData FromJson(const engine::Json& json);

private:
    void Store(std::string json, int index);

    int _historyLimit = 100;
    std::vector<std::string> _jsons;
    mutable std::optional<Quests> _cashed;
    /// What the game's quest file holds.
    engine::Json _questFile;
    bool _questFileKept = false;
};

} // namespace Core::Quests

using Core::Quests::QuestsData;
