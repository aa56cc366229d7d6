#include "devtools/quest_editor/canvas/quest_files.h"

#include "devtools/forms/status_line.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Core::Quests::Tools {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTakenIn =
    "The quest file was changed outside the editor, and its content is the newest version now";

constexpr std::string_view kTakenInPastLimit =
    "The quest file was changed outside the editor meanwhile, and the history, which keeps one version, has no room "
    "for its content beside this edit, which takes its place in the quest file";

constexpr std::string_view kLimitRaised =
    "The quest history's limit keeps no version, so the editor keeps the newest one, and writes that limit, 1, to "
    "the history";

constexpr std::string_view kOwnKinds =
    "The kinds (types) in the quest file differ from the defaults, and the editor writes the default kinds: the next "
    "edit replaces them there";

/// Stands for the version in the quest file where it went from the history at its limit in an earlier run.
constexpr QuestsData::Id kGone = -1;

fs::path HistoryPath() {
    return engine::Assets::PathOf(QuestsData::kAsset);
}

/// The content in the stored form, so that a file differs from a version only where the two configurations do.
std::string Stored(const Core::Quests::Quests& quests) {
    return engine::ToJson(quests).Dump();
}

/// A history file as read.
struct ReadOut {
    QuestsData data;
    /// The version that it names as the quest file's, and the content it keeps where it names none.
    std::optional<int> written;
    std::optional<std::string> lacked;
};

/// Gives the history in the file, or the reason why there is none.
std::variant<ReadOut, std::string> ReadHistory(const std::string& text) {
    try {
        const engine::Json json = engine::Json::Parse(text);
        QuestsData data = QuestsData::FromJson(json);
        for (int index = 0; index < data.Total(); ++index) {
            try {
                data.Get(index);
            } catch (const engine::JsonError& error) {
                return engine::Format("holds a damaged version {0} ({1})", index + 1, error.what());
            }
        }
        return ReadOut{std::move(data), QuestsData::WrittenIn(json), QuestsData::LackedIn(json)};
    } catch (const engine::JsonError& error) {
        return engine::Format("is damaged ({0})", error.what());
    }
}

std::string Listed(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    for (const int number : numbers) texts.push_back(engine::ToText(number));
    return devtools::Listed(texts);
}

} // namespace

std::string FileMoment() {
    return engine::FormatDate(engine::WallClock::UnixMs(), "MM'.'dd'.'yyyy'_'HH'.'mm'.'ss");
}

template <class Store>
auto QuestFiles::Storing(Store store) {
    // Only the oldest, those that the version stored may push past the limit, are looked at.
    std::vector<std::pair<Id, std::string>> oldest;
    for (int index = 0; index < std::min(_data->Total(), _data->Total() + 1 - _data->HistoryLimit()); ++index)
        oldest.emplace_back(_data->IdOf(index), _data->GetRaw(index));
    auto stored = store();
    KeepPastLimit(std::move(oldest));
    return stored;
}

int QuestFiles::Open() {
    *_data = QuestsData();
    std::optional<int> written;
    std::optional<std::string> lacked;
    std::error_code missing;
    if (exists(HistoryPath(), missing)) {
        try {
            _historyText = engine::ReadFile(HistoryPath());
            auto read = ReadHistory(*_historyText);
            if (auto* history = std::get_if<0>(&read)) {
                *_data = std::move(history->data);
                written = history->written;
                lacked = std::move(history->lacked);
                for (int index = 0; index < _data->Total(); ++index) _historyHolds.insert(_data->IdOf(index));
            } else {
                _historyFault = std::get<1>(read);
            }
        } catch (const engine::FileError& error) {
            _historyFault = engine::Format("cannot be read ({0})", error.what());
        }
    }
    // A limit that keeps no version would leave nothing to show.
    if (_data->HistoryLimit() < 1) {
        _data->SetHistoryLimit(1);
        _limitRaised = true;
        Console::Warn(kLimitRaised);
    }

    if (const auto content = ReadQuestFile()) {
        _questContent = *content;
        // A history that does not name the version in the quest file takes any version that matches.
        std::optional<int> held;
        for (int index = _data->Total() - 1; index >= 0; --index) {
            if ((!written || *written == index) && Content(index) == _questContent) {
                held = index;
                break;
            }
        }
        if (held) {
            _questHolds = _data->IdOf(*held);
        } else if (_data->Total() > 0 && lacked == _questContent) {
            // What the editor left there, whose version had gone from the history at its limit.
            _questHolds = kGone;
        } else {
            // Where there is no history to hold it against, the quest file is only the first version.
            if (_data->Total() > 0) _takenIn = kTakenIn;
            _questHolds = _data->IdOf(Storing([&] { return _data->TakeIn(_questContent); }));
        }
    }
    if (_data->Total() == 0) _data->Set({}, 0);
    return Sync(_data->Total() - 1);
}

void QuestFiles::KeepPastLimit(std::vector<std::pair<Id, std::string>> oldest) {
    for (auto& [version, json] : oldest) {
        if (!_data->PastLimit(version)) continue;
        // A version left that was made on top of it, or that is the same, holds its work.
        bool held = false;
        for (int index = 0; index < _data->Total() && !held; ++index)
            held = _data->GetRaw(index) == json || _data->Holds(index, version);
        if (!held) _pastLimit.push_back({version, std::move(json)});
    }
}

void QuestFiles::SavePastLimit() {
    for (PastLimitVersion& version : _pastLimit) {
        if (version.asset) continue;
        // Named by the moment, as an export is, and never over a file that is there.
        const std::string stem = engine::Format("{0}/quests_{1}", kPastLimitFolder, FileMoment());
        std::string asset = stem + ".json";
        std::error_code missing;
        for (int copy = 2; exists(engine::Assets::PathOf(asset), missing); ++copy)
            asset = engine::Format("{0}_{1}.json", stem, copy);
        fs::create_directories(engine::Assets::PathOf(kPastLimitFolder), missing);
        if (auto error = devtools::TrySaveFile("Quest version past the history's limit", engine::Assets::PathOf(asset),
                                               version.json)) {
            version.error = std::move(*error);
        } else {
            version.asset = std::move(asset);
        }
    }
}

bool QuestFiles::AwaitsItsFile(Id version) const {
    return std::ranges::any_of(_pastLimit, [&](const auto& kept) { return kept.version == version && !kept.asset; });
}

std::vector<std::string> QuestFiles::SavedPastLimit() const {
    std::vector<std::string> assets;
    for (const PastLimitVersion& version : _pastLimit) {
        if (version.asset) assets.push_back(*version.asset);
    }
    return assets;
}

std::vector<std::string> QuestFiles::UnsavedPastLimit() const {
    std::vector<std::string> contents;
    for (const PastLimitVersion& kept : _pastLimit) {
        // The quest file may keep it still.
        if (!kept.asset && (!_questFault.empty() || _questHolds != kept.version)) contents.push_back(kept.json);
    }
    return contents;
}

int QuestFiles::Commit(std::vector<QuestTemplate> templates, int base) {
    _takenIn.clear();
    return Sync(Storing([&] { return _data->Commit(std::move(templates), base); }), true);
}

int QuestFiles::Show(int index) {
    _takenIn.clear();
    return Sync(index);
}

int QuestFiles::Sync(int index, bool edited) {
    CheckHistoryFile();
    index = CheckQuestFile(index, edited);
    SavePastLimit();
    SaveHistory();
    WriteQuestFile(index);
    // The history names the version in the quest file, so that the next opening knows a change made outside.
    SaveHistory();
    return index;
}

void QuestFiles::CheckHistoryFile() {
    if (!_historyFault.empty()) return;
    std::optional<std::string> text;
    try {
        std::error_code missing;
        if (exists(HistoryPath(), missing)) text = engine::ReadFile(HistoryPath());
        if (text == _historyText) return;
        _historyFault = "was changed outside the editor";
    } catch (const engine::FileError& error) {
        _historyFault = engine::Format("cannot be read ({0})", error.what());
    }
    _historyHolds.clear();
    Console::Error(engine::Format("The quest history {0}, so it is left as it is", _historyFault));
}

std::optional<std::string> QuestFiles::ReadQuestFile() {
    std::string text;
    try {
        text = engine::Assets::ReadText(Core::Quests::Quests::kAsset);
    } catch (const engine::FileError& error) {
        _questFault = engine::Format("cannot be read ({0})", error.what());
        return std::nullopt;
    }
    if (_questFault.empty() && _questHolds && text == _questText) return _questContent;
    _questText = text;
    try {
        std::string content = Stored(engine::FromJson<Core::Quests::Quests>(engine::Json::Parse(text)));
        _questFault.clear();
        return content;
    } catch (const engine::JsonError& error) {
        _questFault = engine::Format("is damaged ({0})", error.what());
        return std::nullopt;
    }
}

int QuestFiles::CheckQuestFile(int index, bool edited) {
    const auto content = ReadQuestFile();
    if (!content || (_questHolds && *content == _questContent)) return index;
    _questContent = *content;
    if (edited && _data->HistoryLimit() == 1) {
        // Taken in above the edit just made, the change would push it out of the history: it goes below instead, and
        // so past the limit.
        _questHolds = Storing([&] { return _data->TakeInBelowNewest(*content); });
        KeepPastLimit({{*_questHolds, *content}});
        _takenIn = kTakenInPastLimit;
        index = _data->Total() - 1;
    } else {
        index = Storing([&] { return _data->TakeIn(*content); });
        _questHolds = _data->IdOf(index);
        _takenIn = kTakenIn;
    }
    Console::Warn(_takenIn);
    return index;
}

void QuestFiles::SaveHistory() {
    CheckHistoryFile();
    if (!_historyFault.empty()) return;
    const auto written = _questHolds ? _data->IndexOf(*_questHolds) : std::nullopt;
    // Where the history lacks the quest file's version, it keeps the content, so that the next opening does not take
    // it for a change made outside; unless no other file keeps it, so that the next opening takes it in.
    const bool lacked =
        _questHolds && !written && PastLimit(*_questHolds) && !AwaitsItsFile(*_questHolds) && _questFault.empty();
    const std::string text = _data->ToJson(written, lacked ? std::optional(_questContent) : std::nullopt).Pretty();
    if (text != _historyText) {
        if (const auto error = devtools::TrySaveFile("Quest history", HistoryPath(), text)) {
            _historyError = *error;
            return;
        }
        _historyText = text;
    }
    _historyError.clear();
    _historyHolds.clear();
    for (int at = 0; at < _data->Total(); ++at) _historyHolds.insert(_data->IdOf(at));
}

void QuestFiles::WriteQuestFile(int index) {
    if (!_questFault.empty() || !_questHolds) return;
    const Id shown = _data->IdOf(index);
    if (*_questHolds != shown) {
        // While the history lacks what the quest file holds, that file only moves forward; a version that went from
        // the history at its limit holds it back no longer once a file of its own keeps it.
        if (!HistoryKeeps(*_questHolds) && !_data->Holds(index, *_questHolds) &&
            !(PastLimit(*_questHolds) && !AwaitsItsFile(*_questHolds)))
            return;
        // An unchanged content is written too where the file spells it otherwise, so that the file stays compact.
        const std::string content = Content(index);
        if (content != _questText) {
            if (const auto error =
                    devtools::TrySaveFile("Quests", engine::Assets::PathOf(Core::Quests::Quests::kAsset), content)) {
                _questError = *error;
                return;
            }
            _questText = _questContent = content;
        }
        _questHolds = shown;
    }
    _questError.clear();
}

bool QuestFiles::PastLimit(Id version) const {
    return version == kGone || _data->PastLimit(version);
}

bool QuestFiles::HistoryKeeps(Id version) const {
    return std::ranges::any_of(_historyHolds, [&](Id held) { return _data->Descends(held, version); });
}

std::string QuestFiles::Content(int index) const {
    return Stored(_data->Get(index));
}

std::vector<int> QuestFiles::Unkept() const {
    // A file keeps a version that it holds, or one made on top of it.
    std::set<Id> kept;
    std::vector<Id> files(_historyHolds.begin(), _historyHolds.end());
    if (_questFault.empty() && _questHolds) files.push_back(*_questHolds);
    for (const Id file : files) _data->Ancestry(file, kept);
    std::vector<int> unkept;
    for (int index = 0; index < _data->Total(); ++index) {
        if (!kept.contains(_data->IdOf(index))) unkept.push_back(index);
    }
    return unkept;
}

std::vector<int> QuestFiles::OwnKinds() const {
    std::vector<int> own;
    for (int index = 0; index < _data->Total(); ++index) {
        if (_data->HoldsOwnKinds(index)) own.push_back(index + 1);
    }
    return own;
}

std::string QuestFiles::Notice(int shown) const {
    std::vector<std::string> lines;
    if (_limitRaised) lines.emplace_back(kLimitRaised);
    if (!_takenIn.empty()) lines.push_back(_takenIn);
    if (!_historyFault.empty()) {
        lines.push_back(engine::Format(
            "The quest history {0}, so the editor leaves it as it is and saves no version to it", _historyFault));
    } else if (!_historyError.empty()) {
        lines.push_back(engine::Format("The quest history could not be saved: {0}", _historyError));
    }
    if (!_questFault.empty()) {
        lines.push_back(engine::Format("The quest file {0}, so the editor leaves it as it is", _questFault));
    } else if (!_questError.empty()) {
        lines.push_back(engine::Format("The quest file could not be saved: {0}", _questError));
    } else if (_questHolds && *_questHolds != _data->IdOf(shown) && !HistoryKeeps(*_questHolds)) {
        lines.emplace_back(
            "The quest file holds a version that the history lacks, so it takes only edits made on top of it");
    }
    if (_questFault.empty() && QuestsData::HasOwnKinds(_questContent)) {
        lines.emplace_back(kOwnKinds);
    } else if (std::vector<int> own = OwnKinds(); !own.empty()) {
        const bool one = own.size() == 1;
        lines.push_back(engine::Format(
            "{0} {1} of {2} {3} kinds (types) that differ from the defaults, which the editor "
            "does not write; the history keeps {4} until its limit steps past {4}",
            one ? "Version" : "Versions", Listed(own), _data->Total(), one ? "holds" : "hold", one ? "it" : "them"));
    }
    if (const std::vector<std::string> saved = SavedPastLimit(); !saved.empty()) {
        const bool one = saved.size() == 1;
        lines.push_back(
            engine::Format("{0} that no other version holds went past the history's limit of {1}, and {2} saved to {3}",
                           one ? "A version" : engine::Format("{0} versions", saved.size()), _data->HistoryLimit(),
                           one ? "is" : "are", devtools::Listed(saved)));
    }
    if (const std::vector<std::string> unsaved = UnsavedPastLimit(); !unsaved.empty()) {
        const bool one = unsaved.size() == 1;
        const auto failed = std::ranges::find(_pastLimit, unsaved.front(), &PastLimitVersion::json);
        lines.push_back(engine::Format(
            "{0} that no other version holds went past the history's limit of {1}, and could not be saved to {2} "
            "({3}), so {4} in no file, and closing the editor loses {5}",
            one ? "A version" : engine::Format("{0} versions", unsaved.size()), _data->HistoryLimit(), kPastLimitFolder,
            failed->error, one ? "it is" : "they are", one ? "it" : "them"));
    }
    std::vector<int> unkept = Unkept();
    for (int& index : unkept) ++index;
    if (!unkept.empty()) {
        lines.push_back(engine::Format("{0} {1} of {2} {3} in no file, and closing the editor loses {4}",
                                       unkept.size() == 1 ? "Version" : "Versions", Listed(unkept), _data->Total(),
                                       unkept.size() == 1 ? "is" : "are", unkept.size() == 1 ? "it" : "them"));
    }
    return engine::Join(lines, "\n");
}

} // namespace Core::Quests::Tools
