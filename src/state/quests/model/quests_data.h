#pragma once

#include "state/quests/model/quests.h"

namespace Core::Quests {

/// Every saved version of the quest configuration, oldest first. An index out of range throws.
class QuestsData {
public:
    /// Its one version is the configuration that the game ships with.
    QuestsData();
    explicit QuestsData(std::vector<std::string> jsons, int historyLimit = 100);

    int Total() const { return static_cast<int>(_jsons.size()); }
    const std::string& GetRaw(int historyIndex) const { return _jsons.at(historyIndex); }
    Quests Get(int historyIndex) const;
    /// Drops every later version, and the oldest ones beyond the limit.
    void Set(std::vector<QuestTemplate> templates, int index);
    /// From the newest version.
    QuestTemplate GetTemplate(int id) const;

private:
    int _historyLimit;
    std::vector<std::string> _jsons;
    mutable std::optional<Quests> _cashed;
};

} // namespace Core::Quests

using Core::Quests::QuestsData;
