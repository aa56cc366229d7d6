/*
 * Keeps a limited history of quest configurations as JSON text, the newest last. Each version has
 * an id that stays the same while its index shifts, and _bases records which version it was made
 * on. New versions go in through Store, and the public changes then call Trim. Trimming removes a
 * version's text but leaves its base and kinds, so ancestry can still be followed through it.
 */
#include "state/quests/model/quests_data.h"

namespace Core::Quests {

namespace {

/// The asset's stored state under the names of its fields; then, for each version, the index of the one it was made
/// on (-1 for none), and the version in the game's quest file (-1 for none); where the history lacks that version, the
/// quest file's content. Older files lack the last three.
struct StoredHistory {
    int _historyLimit = 100;
    std::vector<std::string> _jsons;
    std::optional<std::vector<int>> _bases;
    std::optional<int> _written;
    std::optional<std::string> _writtenLacked;
    JSON_FIELDS(StoredHistory, _historyLimit, _jsons, _bases, _written, _writtenLacked)

    engine::Json ToJson() const { return PresentFieldsOf(*this); }
};

// Parsing and dumping again lets kinds be compared as text whatever the layout of the source.
// Empty text counts as having the default kinds, and nullopt means that the JSON couldn't be read.
std::optional<std::string> KindsOf(const std::string& json) {
    try {
        const Quests quests =
            json.empty() ? Quests(std::vector<QuestTemplate>()) : engine::FromJson<Quests>(engine::Json::Parse(json));
        return engine::ToJson(quests.types).Dump();
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

const std::string& DefaultKinds() {
    static const std::string kinds = engine::ToJson(TemplateType::CreateDefault()).Dump();
    return kinds;
}

} // namespace

// Each text is taken as made on the one before it. All are kept, even beyond the limit, until a
// later change trims them.
QuestsData::QuestsData(std::vector<std::string> jsons, int historyLimit) : _historyLimit(std::max(historyLimit, 0)) {
    for (std::string& json : jsons)
        Store(std::move(json), _ids.empty() ? std::nullopt : std::optional(_ids.back()), Total());
}

Quests QuestsData::Get(int historyIndex) const {
    const std::string& text = GetRaw(historyIndex);
    return text.empty() ? Quests(std::vector<QuestTemplate>()) : engine::FromJson<Quests>(engine::Json::Parse(text));
}

// Versions from index onward are replaced by the new one. A gap is filled with empty texts: with 2
// versions and index 4, versions 2 and 3 are empty and the new one is 4, before trimming.
void QuestsData::Set(std::vector<QuestTemplate> templates, int index) {
    if (index < 0) throw std::out_of_range("index");
    while (Total() < index) Store("", _ids.empty() ? std::nullopt : std::optional(_ids.back()), Total());
    Store(engine::ToJson(Quests(std::move(templates))).Dump(),
          index > 0 ? std::optional(_ids[index - 1]) : std::nullopt, index);
    Trim();
}

// Example: B was made on A, and C was taken in with no base. A commit on A drops B, whose line
// ends in A, but keeps C, whose root A's line lacks, leaving A, C and the new version.
int QuestsData::Commit(std::vector<QuestTemplate> templates, int base) {
    const Id made = IdOf(base);
    // A version ahead that holds a configuration taken in from outside, which the one on show lacks, stays.
    std::set<Id> shown;
    Lineage(made, shown);
    // Runs from the end down, so that erasing a version doesn't move those still to be visited.
    for (int index = Total() - 1; index > base; --index) {
        std::set<Id> line;
        Lineage(_ids[index], line);
        if (std::ranges::none_of(line, [&](Id id) { return !_bases.at(id) && !shown.contains(id); })) {
            _jsons.erase(_jsons.begin() + index);
            _ids.erase(_ids.begin() + index);
        }
    }
    Store(engine::ToJson(Quests(std::move(templates))).Dump(), made, Total());
    Trim();
    return Total() - 1;
}

int QuestsData::TakeIn(std::string json) {
    // Having no base makes this version the root of its own line, which is how Commit recognises
    // what came from outside.
    Store(std::move(json), std::nullopt, Total());
    Trim();
    return Total() - 1;
}

// Needs at least one version. The newest is set aside and put back under its old id, so its base
// and kinds still apply; ids in _ids are therefore not in rising order. The result is an id
// because Trim may shift or drop the new version.
QuestsData::Id QuestsData::TakeInBelowNewest(std::string json) {
    std::string newest = std::move(_jsons.back());
    const Id newestId = _ids.back();
    _jsons.pop_back();
    _ids.pop_back();
    Store(std::move(json), std::nullopt, Total());
    const Id taken = _ids.back();
    _jsons.push_back(std::move(newest));
    _ids.push_back(newestId);
    Trim();
    return taken;
}

// Cuts the history to index before adding, so appending means passing Total(). An index beyond
// that would leave padded entries without a base or kinds of their own.
void QuestsData::Store(std::string json, std::optional<Id> base, int index) {
    _jsons.resize(index);
    _ids.resize(index);
    _jsons.push_back(std::move(json));
    _ids.push_back(_nextId);
    _kinds[_nextId] = KindsOf(_jsons.back());
    _bases[_nextId++] = base;
    _cashed.reset();
}

void QuestsData::Trim() {
    // Only the newest versions stay, whatever they hold or were made on.
    if (Total() > _historyLimit) {
        // With 103 versions and a limit of 100, the first 3 ids move to _pastLimit.
        _pastLimit.insert(_ids.begin(), _ids.end() - _historyLimit);
        _jsons.erase(_jsons.begin(), _jsons.end() - _historyLimit);
        _ids.erase(_ids.begin(), _ids.end() - _historyLimit);
    }
    _cashed.reset();
}

std::optional<int> QuestsData::IndexOf(Id id) const {
    const auto found = std::ranges::find(_ids, id);
    return found == _ids.end() ? std::nullopt : std::optional(static_cast<int>(found - _ids.begin()));
}

// A version descends from itself. The walk uses HeldBase, so it ends where the quest kinds change.
bool QuestsData::Descends(Id version, Id ancestor) const {
    for (std::optional<Id> at = version; at; at = HeldBase(*at)) {
        if (*at == ancestor) return true;
    }
    return false;
}

void QuestsData::Ancestry(Id version, std::set<Id>& into) const {
    // Stops at an id that is already in the set, so several versions can be gathered into one set
    // without walking shared ancestors twice.
    for (std::optional<Id> at = version; at && into.insert(*at).second; at = HeldBase(*at)) {
    }
}

// Unlike Ancestry, this follows the recorded bases even where the kinds change. The version must
// have come from Store, since at() throws for an unknown id.
void QuestsData::Lineage(Id version, std::set<Id>& into) const {
    for (std::optional<Id> at = version; at && into.insert(*at).second; at = _bases.at(*at)) {
    }
}

std::optional<QuestsData::Id> QuestsData::HeldBase(Id version) const {
    // An id that names no version of this run has none.
    const auto found = _bases.find(version);
    if (found == _bases.end() || !found->second) return std::nullopt;
    const Id base = *found->second;
    // When both kinds are known and differ, the version is treated as having no base.
    const auto &own = _kinds.at(version), &of = _kinds.at(base);
    // A damaged version's kinds are unknown, and take nothing away.
    return own && of && *own != *of ? std::nullopt : std::optional(base);
}

// False for a version that can't be parsed, as well as for one with the default kinds.
bool QuestsData::HoldsOwnKinds(int historyIndex) const {
    const auto& kinds = _kinds.at(IdOf(historyIndex));
    return kinds && *kinds != DefaultKinds();
}

bool QuestsData::HasOwnKinds(const std::string& json) {
    const auto kinds = KindsOf(json);
    return kinds && *kinds != DefaultKinds();
}

QuestTemplate QuestsData::GetTemplate(int id) const {
    // The newest version is parsed once and reused until Store or Trim resets it.
    if (!_cashed) _cashed = Get(Total() - 1);
    return _cashed->GetTemplate(id);
}

engine::Json QuestsData::ToJson(std::optional<int> written, std::optional<std::string> lacked) const {
    std::vector<int> bases;
    for (const Id id : _ids) {
        // Ids aren't stored, so a base is written as an index. If the base is no longer held, its
        // nearest held ancestor is used instead, or -1 when there is none.
        std::optional<Id> base = _bases.at(id);
        while (base && !IndexOf(*base)) base = _bases.at(*base);
        bases.push_back(base ? *IndexOf(*base) : -1);
    }
    return engine::ToJson(
        StoredHistory{_historyLimit, _jsons, std::move(bases), written.value_or(-1), written ? std::nullopt : lacked});
}

QuestsData QuestsData::FromJson(const engine::Json& json) {
    StoredHistory stored = engine::FromJson<StoredHistory>(json);
    QuestsData data({}, stored._historyLimit);
    for (int index = 0; index < static_cast<int>(stored._jsons.size()); ++index) {
        // Without stored bases the versions form a chain, each made on the one before. A base must
        // come earlier than its version to have an id by now, so a stored base of 5 for version 2
        // is read as none.
        const int base =
            stored._bases && index < static_cast<int>(stored._bases->size()) ? stored._bases->at(index) : index - 1;
        data.Store(std::move(stored._jsons[index]),
                   base >= 0 && base < index ? std::optional(data._ids[base]) : std::nullopt, index);
    }
    return data;
}

// A stored -1 is returned as it is, while nullopt means that the file has no such field.
std::optional<int> QuestsData::WrittenIn(const engine::Json& json) {
    return engine::FromJson<StoredHistory>(json)._written;
}

std::optional<std::string> QuestsData::LackedIn(const engine::Json& json) {
    return engine::FromJson<StoredHistory>(json)._writtenLacked;
}

} // namespace Core::Quests
