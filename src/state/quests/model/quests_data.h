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

    /// The stored versions. The game's quest file always holds one of them, the one that the editor showed last; a
    /// file that matches none was changed outside the editor and joins as the newest. The history is written at once
    /// then, since a step back writes an older version over the game's file, and the change would be kept nowhere.
    static QuestsData Load();
    /// Writes every version to the history file, and gives its path. Throws engine::FileError.
    std::filesystem::path Save() const;

    int Total() const { return static_cast<int>(_jsons.size()); }
    const std::string& GetRaw(int historyIndex) const { return _jsons.at(historyIndex); }
    Quests Get(int historyIndex) const;
    /// Drops every later version, and the oldest ones beyond the limit.
    void Set(std::vector<QuestTemplate> templates, int index);
    /// From the newest version.
    QuestTemplate GetTemplate(int id) const;

    engine::Json ToJson() const;
    static QuestsData FromJson(const engine::Json& json);

private:
    void Store(std::string json, int index);
    bool Holds(const engine::Json& quests) const;

    int _historyLimit = 100;
    std::vector<std::string> _jsons;
    mutable std::optional<Quests> _cashed;
};

} // namespace Core::Quests

using Core::Quests::QuestsData;
