#pragma once

#include <map>
#include <set>

#include "state/quests/model/quests.h"

namespace Core::Quests {

/// Every saved version of the quest configuration, oldest first, up to the limit. An index out of range throws.
///
/// Each version knows the one it was made on, if any, so that a step back never drops work that came from outside:
/// a version taken in from outside the editor was made on none of them.
class QuestsData {
public:
    /// The file beside the game's quest file that keeps the versions between openings of the editor.
    static constexpr std::string_view kAsset = "quests/quests_history.json";
    /// Names a version for as long as the editor runs, whatever its index.
    using Id = int;

    QuestsData() = default;
    explicit QuestsData(std::vector<std::string> jsons, int historyLimit = 100);

    int Total() const { return static_cast<int>(_jsons.size()); }
    int HistoryLimit() const { return _historyLimit; }
    /// Takes effect with the next version stored.
    void SetHistoryLimit(int limit) { _historyLimit = std::max(limit, 0); }
    const std::string& GetRaw(int historyIndex) const { return _jsons.at(historyIndex); }
    /// Throws engine::JsonError when the version is damaged.
    Quests Get(int historyIndex) const;
    /// Drops every later version, and the oldest ones beyond the limit.
    void Set(std::vector<QuestTemplate> templates, int index);
    /// From the newest version.
    QuestTemplate GetTemplate(int id) const;

    /// An edit made on the version at `base`, stored as the newest; gives its index. As with Set, the versions after
    /// `base` are dropped, except those that hold a configuration taken in from outside which `base` lacks: they stay
    /// just before it. The oldest go while more remain than the limit.
    int Commit(std::vector<QuestTemplate> templates, int base);
    /// A configuration that the editor did not make, stored as the newest on top of none; gives its index. The oldest
    /// go while more remain than the limit.
    int TakeIn(std::string json);
    /// The same, stored just below the newest version, which stays the newest; gives its id, which no index has when
    /// the limit left no room for it.
    Id TakeInBelowNewest(std::string json);

    Id IdOf(int historyIndex) const { return _ids.at(historyIndex); }
    /// Whether the version went as the oldest beyond the limit.
    bool PastLimit(Id id) const { return _pastLimit.contains(id); }
    std::optional<int> IndexOf(Id id) const;
    /// Whether the version at `historyIndex` holds the work of `ancestor`: is it, or was made on top of it, directly or
    /// not, keeping its kinds. An edit writes the default kinds, so one made on kinds edited by hand does not hold
    /// them.
    bool Holds(int historyIndex, Id ancestor) const { return Descends(IdOf(historyIndex), ancestor); }
    bool Descends(Id version, Id ancestor) const;
    /// Adds the version and every one whose work it holds.
    void Ancestry(Id version, std::set<Id>& into) const;
    /// Whether the version's kinds (`types`) differ from the defaults that an edit writes.
    bool HoldsOwnKinds(int historyIndex) const;
    /// The same for a configuration as JSON; false for a damaged one.
    static bool HasOwnKinds(const std::string& json);

    /// The stored form, naming the version at `written` as the one in the game's quest file; where there is none, it
    /// keeps the content `lacked` that the quest file holds.
    engine::Json ToJson(std::optional<int> written, std::optional<std::string> lacked = std::nullopt) const;
    engine::Json ToJson() const { return ToJson(std::nullopt); }
    /// Throws engine::JsonError.
    static QuestsData FromJson(const engine::Json& json);
    /// The version that the stored form names as the one in the game's quest file, -1 for none; none when it is silent.
    static std::optional<int> WrittenIn(const engine::Json& json);
    /// The quest file's content that the stored form keeps, where it names no version there.
    static std::optional<std::string> LackedIn(const engine::Json& json);

private:
    void Store(std::string json, std::optional<Id> base, int index);
    void Trim();
    /// The version it was made on, where it keeps that one's kinds.
    std::optional<Id> HeldBase(Id version) const;
    /// Adds the version and every one it was made on top of, whatever their kinds.
    void Lineage(Id version, std::set<Id>& into) const;

    int _historyLimit = 100;
    std::vector<std::string> _jsons;
    mutable std::optional<Quests> _cashed;
    /// Beside `_jsons`.
    std::vector<Id> _ids;
    /// The version that each one of this run was made on, for the dropped ones too.
    std::map<Id, std::optional<Id>> _bases;
    /// The kinds of each version of this run in their stored form, none for a damaged version.
    std::map<Id, std::optional<std::string>> _kinds;
    std::set<Id> _pastLimit;
    Id _nextId = 0;
};

} // namespace Core::Quests

using Core::Quests::QuestsData;
