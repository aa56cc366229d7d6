#include "devtools/quest_editor/canvas/quest_files.h"
#include "devtools/quest_editor/dialogues/dialog_file.h"
#include "engine/core/assets.h"
#include "engine/core/lookup.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace Core::Quests;
using Tools::QuestFiles;

/// The editors are driven through their files by a designer who also edits those files by hand, blocks and damages
/// them, and closes the editor at any moment. After every step, all that the designer made must be in a file, or be
/// named on the editor's screen as kept nowhere.
class EditorFiles : public EngineTest {
protected:
    EditorFiles() {
        fs::create_directories(folder.Path() / "quests");
        engine::Assets::SetFolder(folder.Path());
        for (const std::string text : {"Error saving file", "quest history", "dialogue file"}) log.Allow(text);
    }

    TempFolder folder;
};

// ---- The quest editor

/// A configuration as the ids of its templates. Every edit adds a template, so a content holds the work of another
/// when it holds all of its ids. Kinds edited by hand give the daily kind a limit of their own, which stands in the
/// content as that limit, negated.
using Content = std::set<int>;

constexpr int kDailyLimit = 4;

bool Holds(const Content& file, const Content& work) {
    return std::ranges::includes(file, work);
}

std::optional<Content> ContentOf(const std::string& text) {
    try {
        Content content;
        if (text.empty()) return content;
        const auto quests = FromJson<Core::Quests::Quests>(Json::Parse(text));
        for (const QuestTemplate& quest : quests.templates) content.insert(quest.id.value_or(0));
        for (const TemplateType& kind : quests.types) {
            if (kind.questType == QuestTemplateType::daily && kind.limit != kDailyLimit) content.insert(-kind.limit);
        }
        return content;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

std::string TextOf(const Content& content, bool indented) {
    std::vector<QuestTemplate> templates;
    for (const int id : content) {
        if (id >= 0) templates.push_back({.id = id, .questType = QuestTemplateType::main});
    }
    Core::Quests::Quests quests(templates);
    if (!content.empty() && *content.begin() < 0) quests.types.at(1).limit = -*content.begin();
    const Json json = ToJson(quests);
    return indented ? json.Pretty() : json.Dump();
}

std::optional<std::string> Read(const fs::path& path) {
    try {
        return engine::ReadFile(path);
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
}

class QuestDesigner {
public:
    QuestDesigner(uint64_t seed, int limit) : _random(seed), _limit(limit) {
        engine::WriteFileAtomically(_quests, TextOf({1}, true));
        engine::WriteFileAtomically(
            _history, Json::MakeObject({{"_historyLimit", limit}, {"_jsons", Json::MakeArray()}}).Pretty());
        _mustKeep.insert(Content{1});
        Reopen();
    }

    /// One random step, then the rule.
    void Step() {
        const int kind = _random.Range(0, 25);
        if (kind < 6) {
            Edit();
        } else if (kind < 9) {
            Move(-_random.Range(1, 3));
        } else if (kind < 11) {
            Move(_random.Range(1, 3));
        } else if (kind < 21 || kind >= 23) {
            const std::vector<Content> before = InFiles();
            const std::function<void()> byHand[] = {[&] { HandEdit(); },
                                                    [&] { HandKinds(); },
                                                    [&] { HandRestore(); },
                                                    [&] { HandRemove(); },
                                                    [&] { Toggle(_history, "block the history"); },
                                                    [&] { Toggle(_quests, "block the quest file"); },
                                                    [&] { TogglePastLimit(); },
                                                    [&] { DamageHistory(); },
                                                    [&] { RepairHistory(); },
                                                    [&] { DamageQuestFile(); }};
            byHand[kind < 21 ? kind - 11 : _random.Range(0, 4)]();
            ReleaseWhatTheDesignerDestroyed(before);
            // The editor can tell only once it next looks at the files.
            _looked = false;
            _questBefore = QuestFile();
            // A change by hand, then more edits and steps than a short history holds, each held to the rule.
            if (kind >= 23) {
                const int run = _limit <= 3 ? _limit + _random.Range(1, 4) : 1;
                for (int act = 0; act < run && !testing::Test::HasFatalFailure(); ++act) {
                    if (_random.Range(0, 3) > 0) {
                        Edit();
                    } else {
                        Move(_random.Range(0, 2) ? -1 : 1);
                    }
                    if (_looked && !testing::Test::HasFatalFailure()) Check();
                }
            }
        } else {
            Close();
            Reopen();
        }
        if (_looked && !testing::Test::HasFatalFailure()) Check();
    }

private:
    void Reopen() {
        _trace += "open; ";
        _historyRefused = _damagedHistory.has_value();
        ExpectOpening();
        _data = std::make_shared<QuestsData>();
        _files.emplace(_data);
        _pastLimitBefore.clear();
        for (const auto& [path, text] : PastLimitFiles()) _pastLimitBefore.insert(path.filename());
        _index = _files->Open();
        _looked = true;
        _editorSaw = QuestFile();
        ExpectTheHistory(static_cast<int>(_expected.size()) - 1);
        if (_damagedHistory) {
            EXPECT_THAT(_files->Notice(_index), testing::HasSubstr("The quest history")) << _trace;
        }
        Check();
    }

    /// What closing loses was named on the screen.
    void Close() {
        const std::vector<Content> files = InFiles();
        std::erase_if(_mustKeep, [&](const Content& work) { return !Kept(work, files); });
    }

    Content Shown() const { return *ContentOf(_data->GetRaw(_index)); }

    static Content Templates(Content content) {
        std::erase_if(content, [](int id) { return id < 0; });
        return content;
    }

    void Edit() {
        // A step back then an edit drops the versions ahead, as the designer asked, unless they hold work done by
        // hand that the version on show lacks.
        // An edit writes the default kinds.
        Content made = Templates(Shown());
        std::vector<Content> dropped;
        for (int ahead = _index + 1; ahead < _data->Total(); ++ahead) {
            const Content version = *ContentOf(_data->GetRaw(ahead));
            if (std::ranges::none_of(_handTokens,
                                     [&](int token) { return version.contains(token) && !made.contains(token); }))
                dropped.push_back(version);
        }
        made.insert(_next++);
        _trace += engine::Format("edit {0} on {1}; ", _next - 1, _index);
        std::vector<QuestTemplate> templates;
        for (const int id : made) templates.push_back({.id = id, .questType = QuestTemplateType::main});
        _mustKeep.insert(made);
        const auto seen = QuestFile();
        const int base = _index;
        _index = _files->Commit(templates, _index);
        _looked = true;
        ExpectCommit(made, base);
        // A change made outside meanwhile is the newest, unless it would push the edit out of the history.
        ExpectTakenIn(seen, _expectedLimit == 1);
        ExpectTheHistory(static_cast<int>(_expected.size()) - 1);
        // With the versions dropped goes what only they held, such as a change by hand that the hand itself undid.
        const std::vector<Content> files = InFiles();
        std::erase_if(_mustKeep, [&](const Content& work) {
            return std::ranges::find(dropped, work) != dropped.end() ||
                   (work != made && Kept(work, dropped) && !Kept(work, files) && !InEditor(work));
        });
    }

    void Move(int delta) {
        const int target = std::clamp(_index + delta, 0, _data->Total() - 1);
        if (target == _index) return;
        _trace += engine::Format("show {0}; ", target);
        const auto seen = QuestFile();
        _index = _files->Show(target);
        _looked = true;
        ExpectTheHistory(ExpectTakenIn(seen) ? static_cast<int>(_expected.size()) - 1 : target);
    }

    // The history as the designer expects it. Each version belongs to the line of the configuration that it, or the
    // versions it was made on, took in from outside. An edit drops the versions ahead of the one on show that are of
    // its line, and a configuration that the editor has not seen in the quest file is taken in as the newest version,
    // on a line of its own. Only the newest versions, up to the limit, stay.

    struct Expected {
        Content content;
        int line;
    };

    std::optional<Content> QuestFile() const {
        const auto text = Read(_quests);
        return text ? ContentOf(*text) : std::nullopt;
    }

    /// What the editor reads from the files as it opens.
    void ExpectOpening() {
        _expected.clear();
        _expectedLimit = 100;
        _editorSaw.reset();
        std::optional<int> written;
        // What the editor left in the quest file where the history lacked its version.
        std::optional<Content> lacked;
        try {
            const Json history = Json::Parse(Read(_history).value_or(""));
            const Json::Array& versions = history["_jsons"].Items();
            const Json& bases = history["_bases"];
            std::vector<Expected> read;
            bool whole = true;
            for (int index = 0; whole && index < static_cast<int>(versions.size()); ++index) {
                const auto content = ContentOf(versions[index].AsString());
                // A damaged version leaves the whole history unread.
                if (!(whole = content.has_value())) break;
                const int base = bases.IsNull() || index >= static_cast<int>(bases.Items().size())
                                     ? index - 1
                                     : static_cast<int>(bases.Items()[index].AsInt64());
                read.push_back({*content, base >= 0 && base < index ? read[base].line : _lines++});
            }
            if (whole) {
                _expectedLimit = static_cast<int>(history["_historyLimit"].AsInt64());
                if (!history["_written"].IsNull()) written = static_cast<int>(history["_written"].AsInt64());
                if (history["_writtenLacked"].IsString()) lacked = ContentOf(history["_writtenLacked"].AsString());
                _expected = std::move(read);
            }
        } catch (const engine::JsonError&) {
        }
        if (const auto quest = QuestFile()) {
            bool held = false;
            for (int index = 0; index < static_cast<int>(_expected.size()); ++index)
                held = held || ((!written || *written == index) && _expected[index].content == *quest);
            if (!held && !(lacked == quest && !_expected.empty())) ExpectNewest({*quest, _lines++});
        }
        if (_expected.empty()) _expected.push_back({{}, _lines++});
    }

    void ExpectCommit(const Content& made, int base) {
        const int line = _expected.at(base).line;
        for (int ahead = static_cast<int>(_expected.size()) - 1; ahead > base; --ahead) {
            if (_expected[ahead].line == line) _expected.erase(_expected.begin() + ahead);
        }
        ExpectNewest({made, line});
    }

    /// Gives whether the quest file, as it was before the editor looked, was taken in.
    bool ExpectTakenIn(const std::optional<Content>& seen, bool belowNewest = false) {
        const bool taken = seen && seen != _editorSaw;
        if (taken) ExpectNewest({*seen, _lines++}, belowNewest);
        if (auto now = QuestFile()) _editorSaw = std::move(now);
        return taken;
    }

    void ExpectNewest(Expected version, bool belowNewest = false) {
        _expected.insert(belowNewest ? _expected.end() - 1 : _expected.end(), std::move(version));
        while (static_cast<int>(_expected.size()) > _expectedLimit) {
            _trimmed.push_back(_expected.front().content);
            _expected.erase(_expected.begin());
        }
    }

    void ExpectTheHistory(int index) {
        std::vector<Content> versions, expected;
        for (int at = 0; at < _data->Total(); ++at) versions.push_back(*ContentOf(_data->GetRaw(at)));
        for (const Expected& version : _expected) expected.push_back(version.content);
        ASSERT_EQ(versions, expected) << "The history is not its newest versions up to its limit: " << _trace;
        ASSERT_EQ(_index, index) << _trace;
    }

    void HandEdit() {
        const auto text = Read(_quests);
        const auto held = text ? ContentOf(*text) : std::nullopt;
        if (!held) return;
        Content made = *held;
        made.insert(_next++);
        _trace += engine::Format("hand edit {0}; ", _next - 1);
        _handTokens.insert(_next - 1);
        WriteByHand(made);
    }

    /// The daily kind given a limit of its own.
    void HandKinds() {
        const auto text = Read(_quests);
        const auto held = text ? ContentOf(*text) : std::nullopt;
        if (!held) return;
        Content made = Templates(*held);
        const int token = -(1000 + _next++);
        made.insert(token);
        _trace += engine::Format("hand kinds {0}; ", token);
        _handTokens.insert(token);
        WriteByHand(made);
    }

    /// A quest taken out of the quest file.
    void HandRemove() {
        const auto held = QuestFile();
        if (!held || Templates(*held).empty()) return;
        Content made = *held;
        const Content templates = Templates(made);
        const int gone = _random.Pick(std::vector(templates.begin(), templates.end()));
        made.erase(gone);
        _trace += engine::Format("hand removes {0}; ", gone);
        WriteByHand(made);
    }

    void HandRestore() {
        if (_mustKeep.empty()) return;
        const Content old = _random.Pick(std::vector(_mustKeep.begin(), _mustKeep.end()));
        _trace += "hand restore; ";
        WriteByHand(old);
    }

    void WriteByHand(const Content& content) {
        if (!TryWrite(_quests, TextOf(content, _random.Range(0, 2) == 0))) return;
        _damagedQuest.reset();
        _mustKeep.insert(content);
    }

    void Toggle(const fs::path& path, std::string_view what) {
        const fs::path draft = path.string() + ".new";
        _trace += std::string(what) + "; ";
        if (!fs::remove(draft)) fs::create_directory(draft);
    }

    /// The folder of the versions past the limit moved aside, with a file in its place; or put back.
    void TogglePastLimit() {
        const fs::path aside = _pastLimit.string() + ".aside";
        if (fs::is_regular_file(_pastLimit)) {
            _trace += "unblock the versions past the limit; ";
            fs::remove(_pastLimit);
            if (fs::exists(aside)) fs::rename(aside, _pastLimit);
        } else {
            _trace += "block the versions past the limit; ";
            if (fs::exists(_pastLimit)) fs::rename(_pastLimit, aside);
            engine::WriteFileAtomically(_pastLimit, "");
        }
    }

    /// The files in the folder of the versions past the limit, and in the same folder moved aside.
    std::map<fs::path, std::string> PastLimitFiles() const {
        std::map<fs::path, std::string> files;
        for (const fs::path& folder : {_pastLimit, fs::path(_pastLimit.string() + ".aside")}) {
            if (!fs::is_directory(folder)) continue;
            for (const auto& file : fs::directory_iterator(folder)) files[file.path()] = *Read(file.path());
        }
        return files;
    }

    void DamageHistory() {
        const auto text = Read(_history);
        if (!text || _damagedHistory) return;
        std::string damaged;
        if (const int kind = _random.Range(0, 3); kind == 0) {
            damaged = text->substr(0, text->size() / 2);
            _trace += "truncate the history; ";
        } else if (kind == 1) {
            Json json = Json::Parse(*text), versions = json["_jsons"];
            if (versions.Items().empty()) return;
            versions.Items()[_random.Range(0, static_cast<int>(versions.Items().size()))] = Json("{\"templates\":[");
            damaged = json.Set("_jsons", versions).Pretty();
            _trace += "damage a version; ";
        } else {
            fs::remove(_history);
            fs::create_directory(_history);
            _damagedHistory = "";
            _historyRefused = true;
            _trace += "a folder for the history; ";
            return;
        }
        if (TryWrite(_history, damaged)) {
            _damagedHistory = damaged;
            _historyRefused = true;
        }
    }

    void RepairHistory() {
        if (fs::is_directory(_history)) fs::remove(_history);
        _trace += "restore the history; ";
        if (_snapshots.empty() || !TryWrite(_history, _random.Pick(_snapshots))) fs::remove(_history);
        _damagedHistory.reset();
        _historyRefused = true;
    }

    void DamageQuestFile() {
        _trace += "damage the quest file; ";
        if (TryWrite(_quests, "{\"types\":[],\"templates\":[{\"id\":")) _damagedQuest = Read(_quests);
    }

    /// A file that the designer cannot write either stays as it was.
    static bool TryWrite(const fs::path& path, const std::string& text) {
        try {
            engine::WriteFileAtomically(path, text);
            return true;
        } catch (const engine::FileError&) {
            return false;
        }
    }

    std::vector<Content> InFiles() const {
        std::vector<Content> contents = InHistory();
        if (const auto text = Read(_quests)) {
            if (auto content = ContentOf(*text)) contents.push_back(*content);
        }
        for (const auto& [path, text] : PastLimitFiles()) contents.push_back(*ContentOf(text));
        return contents;
    }

    std::vector<Content> InHistory() const {
        std::vector<Content> contents;
        try {
            const Json history = Json::Parse(Read(_history).value_or(""));
            for (const Json& version : history["_jsons"].Items()) {
                if (auto content = ContentOf(version.AsString())) contents.push_back(*content);
            }
        } catch (const engine::JsonError&) {
        }
        return contents;
    }

    static bool Kept(const Content& work, const std::vector<Content>& files) {
        return std::ranges::any_of(files, [&](const Content& file) { return Holds(file, work); });
    }

    bool InEditor(const Content& work) const {
        for (int index = 0; index < _data->Total(); ++index) {
            if (Holds(*ContentOf(_data->GetRaw(index)), work)) return true;
        }
        return UnsavedPastLimit(work);
    }

    /// Whether a version past the limit that no file could take holds it.
    bool UnsavedPastLimit(const Content& work) const {
        const std::vector<std::string> unsaved = _files->UnsavedPastLimit();
        return std::ranges::any_of(unsaved, [&](const std::string& json) { return Holds(*ContentOf(json), work); });
    }

    /// What the designer's own hand overwrote or damaged is not the editor's to keep, unless it still has it.
    void ReleaseWhatTheDesignerDestroyed(const std::vector<Content>& before) {
        const std::vector<Content> after = InFiles();
        std::erase_if(_mustKeep,
                      [&](const Content& work) { return Kept(work, before) && !Kept(work, after) && !InEditor(work); });
    }

    /// While the quest file or a version holds kinds edited by hand, the notice says that the editor writes the default
    /// kinds; once neither does, it says nothing of kinds.
    void CheckOwnKinds() {
        const auto own = [](const Content& content) { return !content.empty() && *content.begin() < 0; };
        const auto now = QuestFile();
        const std::string notice = _files->Notice(_index);
        if (now && own(*now)) {
            ASSERT_THAT(notice, testing::HasSubstr("The kinds (types) in the quest file differ from the defaults, and "
                                                   "the editor writes the default kinds"))
                << _trace;
        } else if (std::ranges::any_of(_expected, own, &Expected::content)) {
            ASSERT_THAT(notice, testing::HasSubstr("kinds (types) that differ from the defaults, which the editor does "
                                                   "not write"))
                << _trace;
        } else {
            ASSERT_THAT(notice, testing::Not(testing::HasSubstr("kinds (types)"))) << _trace;
        }
    }

    void Check() {
        ASSERT_GE(_index, 0);
        ASSERT_LT(_index, _data->Total());
        CheckOwnKinds();
        if (testing::Test::HasFatalFailure()) return;
        const std::vector<Content> files = InFiles();
        const std::vector<int> unkept = _files->Unkept();
        // While the history lacks what the quest file held, that file only moves forward.
        const auto now = QuestFile();
        // A version that went from the history at its limit holds it back no longer.
        if (_questBefore && now && !Holds(*now, *_questBefore) && !Kept(*_questBefore, _trimmed))
            ASSERT_TRUE(Kept(*_questBefore, InHistory())) << "The quest file moved back: " << _trace;
        _questBefore = now;
        const std::string notice = _files->Notice(_index);
        const bool historyWritable =
            !_historyRefused && !fs::is_directory(_history) && !fs::exists(_history.string() + ".new");
        for (const Content& work : _mustKeep) {
            if (Kept(work, files)) continue;
            // A version past the limit goes to a file of its own, unless its folder is blocked.
            if (UnsavedPastLimit(work) && fs::is_regular_file(_pastLimit)) {
                ASSERT_THAT(notice, testing::HasSubstr("could not be saved to quests/past_limit")) << _trace;
                continue;
            }
            ASSERT_FALSE(historyWritable) << "A version is in no file, though the history can take it: " << _trace;
            const bool named =
                std::ranges::any_of(unkept, [&](int index) { return Holds(*ContentOf(_data->GetRaw(index)), work); });
            ASSERT_TRUE(named) << "A version with " << work.size() << " templates, the newest " << *work.rbegin()
                               << ", is lost: " << _trace;
        }
        if (!unkept.empty() || !_files->UnsavedPastLimit().empty())
            ASSERT_THAT(notice, testing::HasSubstr("in no file")) << _trace;
        // Each version saved past the limit is named on the screen, with its file.
        for (const auto& [path, text] : PastLimitFiles()) {
            if (_pastLimitBefore.contains(path.filename())) continue;
            const std::string asset = fs::relative(path, engine::Assets::Folder()).string();
            if (path.parent_path() == _pastLimit) ASSERT_THAT(notice, testing::HasSubstr(asset)) << _trace;
        }
        if (_damagedHistory) {
            if (_damagedHistory->empty()) {
                ASSERT_TRUE(fs::is_directory(_history)) << _trace;
            } else {
                ASSERT_EQ(Read(_history), _damagedHistory) << "The damaged history was written over: " << _trace;
            }
        }
        if (_damagedQuest)
            ASSERT_EQ(Read(_quests), _damagedQuest) << "The damaged quest file was written over: " << _trace;
        if (const auto text = Read(_history); text && !_damagedHistory) {
            if (_snapshots.size() == 20) _snapshots.erase(_snapshots.begin());
            _snapshots.push_back(*text);
        }
    }

    engine::Random _random;
    int _limit;
    std::vector<Expected> _expected;
    int _expectedLimit = 100;
    int _lines = 0;
    /// The versions that went at the limit.
    std::vector<Content> _trimmed;
    /// The quest file as the editor last read or wrote it; none while it has not read one since it opened.
    std::optional<Content> _editorSaw;
    const fs::path _quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset);
    const fs::path _history = engine::Assets::PathOf(QuestsData::kAsset);
    const fs::path _pastLimit = engine::Assets::PathOf(QuestFiles::kPastLimitFolder);
    /// The names of the versions past the limit as the editor opened, wherever the folder was.
    std::set<fs::path> _pastLimitBefore;
    std::shared_ptr<QuestsData> _data;
    std::optional<QuestFiles> _files;
    int _index = 0;
    int _next = 2;
    bool _looked = true;
    /// The editor leaves the history as it is for the rest of the run.
    bool _historyRefused = false;
    std::optional<Content> _questBefore;
    std::set<Content> _mustKeep;
    std::set<int> _handTokens;
    std::vector<std::string> _snapshots;
    /// As the designer left them; empty for a folder.
    std::optional<std::string> _damagedHistory, _damagedQuest;
    std::string _trace;
};

TEST_F(EditorFiles, TheQuestEditorKeepsEveryVersionAndEveryQuestFileThroughRandomSequences) {
    // More seeds by hand: QUEST_HISTORY_SEEDS=400, from QUEST_HISTORY_FIRST (1 by default).
    const auto asked = [](const char* name, int otherwise) {
        const char* value = std::getenv(name);
        return engine::ParseNumber<int>(value ? value : "").value_or(otherwise);
    };
    const int first = asked("QUEST_HISTORY_FIRST", 1), seeds = asked("QUEST_HISTORY_SEEDS", 40);
    for (const int limit : {1, 2, 3, 100}) {
        for (int seed = first; seed < first + seeds; ++seed) {
            fs::remove_all(folder.Path() / "quests");
            fs::create_directories(folder.Path() / "quests");
            QuestDesigner designer(static_cast<uint64_t>(seed) * 1000 + limit, limit);
            for (int step = 0; step < 40 && !HasFatalFailure(); ++step) designer.Step();
            ASSERT_FALSE(HasFatalFailure()) << "limit " << limit << ", seed " << seed;
        }
    }
}

TEST_F(EditorFiles, TheQuestHistoryKeepsItsNewestVersionsPastKindsEditedByHand) {
    const fs::path quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset);
    engine::WriteFileAtomically(quests, TextOf({1}, true));
    engine::WriteFileAtomically(engine::Assets::PathOf(QuestsData::kAsset),
                                Json::MakeObject({{"_historyLimit", 3}, {"_jsons", Json::MakeArray()}}).Pretty());
    const auto data = std::make_shared<QuestsData>();
    QuestFiles files(data);
    const auto versions = [&] {
        std::vector<Content> contents;
        for (int index = 0; index < data->Total(); ++index) contents.push_back(*ContentOf(data->GetRaw(index)));
        return contents;
    };
    int shown = files.Open();

    // The daily kind's limit, edited by hand, is taken in; four edits follow.
    engine::WriteFileAtomically(quests, TextOf({-6, 1}, true));
    shown = files.Show(shown);
    ASSERT_EQ(versions(), (std::vector<Content>{{1}, {-6, 1}}));
    const struct {
        std::vector<Content> history;
        bool handKinds;
    } afterEach[] = {
        {{{1}, {-6, 1}, {1, 2}}, true},
        {{{-6, 1}, {1, 2}, {1, 2, 3}}, true},
        {{{1, 2}, {1, 2, 3}, {1, 2, 3, 4}}, false},
        {{{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}}, false},
    };
    std::vector<QuestTemplate> templates = {{.id = 1, .questType = QuestTemplateType::main}};
    for (const auto& [history, handKinds] : afterEach) {
        templates.push_back({.id = static_cast<int>(templates.size()) + 1, .questType = QuestTemplateType::main});
        shown = files.Commit(templates, shown);
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(versions(), history) << templates.size() << " templates";
        EXPECT_EQ(files.Notice(shown).find("kinds (types) that differ") != std::string::npos, handKinds)
            << files.Notice(shown);
    }
    EXPECT_EQ(ContentOf(*Read(quests)), (Content{1, 2, 3, 4, 5}));
}

TEST_F(EditorFiles, AHistoryOfOneLosesNoEditBesideKindsEditedByHand) {
    const fs::path quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset),
                   history = engine::Assets::PathOf(QuestsData::kAsset);
    for (const bool whileOpen : {false, true}) {
        SCOPED_TRACE(whileOpen ? "edited by hand while open" : "edited by hand before opening");
        engine::WriteFileAtomically(quests, TextOf({1}, true));
        engine::WriteFileAtomically(history,
                                    Json::MakeObject({{"_historyLimit", 1}, {"_jsons", Json::MakeArray()}}).Pretty());
        if (!whileOpen) {
            QuestFiles(std::make_shared<QuestsData>()).Open();
            engine::WriteFileAtomically(quests, TextOf({-6, 1}, true));
        }
        auto data = std::make_shared<QuestsData>();
        std::optional<QuestFiles> files(std::in_place, data);
        int shown = files->Open();
        if (whileOpen) engine::WriteFileAtomically(quests, TextOf({-6, 1}, true));

        // Each edit lands in both files, in place of the kinds that the history has no room for.
        std::vector<QuestTemplate> templates = {{.id = 1, .questType = QuestTemplateType::main}};
        for (const Content& edit : {Content{1, 2}, Content{1, 2, 3}}) {
            templates.push_back({.id = *edit.rbegin(), .questType = QuestTemplateType::main});
            shown = files->Commit(templates, shown);
            EXPECT_EQ(*ContentOf(data->GetRaw(shown)), edit);
            EXPECT_EQ(ContentOf(*Read(quests)), edit);
            if (whileOpen && edit.size() == 2) {
                EXPECT_THAT(files->Notice(shown), testing::HasSubstr("has no room for its content beside this edit"));
            }
        }

        // Opening again takes nothing in and drops nothing.
        data = std::make_shared<QuestsData>();
        files.emplace(data);
        shown = files->Open();
        EXPECT_EQ(data->Total(), 1);
        EXPECT_EQ(*ContentOf(data->GetRaw(shown)), (Content{1, 2, 3}));
        EXPECT_EQ(ContentOf(*Read(quests)), (Content{1, 2, 3}));
        EXPECT_EQ(files->Notice(shown), "");
    }
}

TEST_F(EditorFiles, AQuestFileThatCouldNotTakeAnEditIsNotTakenInAgainAtTheNextOpening) {
    const fs::path quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset);
    engine::WriteFileAtomically(quests, TextOf({1}, true));
    engine::WriteFileAtomically(engine::Assets::PathOf(QuestsData::kAsset),
                                Json::MakeObject({{"_historyLimit", 1}, {"_jsons", Json::MakeArray()}}).Pretty());
    auto data = std::make_shared<QuestsData>();
    std::optional<QuestFiles> files(std::in_place, data);
    int shown = files->Open();
    const fs::path blocked = quests.string() + ".new";
    fs::create_directory(blocked);
    files->Commit({{.id = 1, .questType = QuestTemplateType::main}, {.id = 2, .questType = QuestTemplateType::main}},
                  shown);
    EXPECT_EQ(ContentOf(*Read(quests)), (Content{1}));
    fs::remove(blocked);

    // The edit is the history's, and the quest file takes it now.
    data = std::make_shared<QuestsData>();
    files.emplace(data);
    shown = files->Open();
    EXPECT_EQ(data->Total(), 1);
    EXPECT_EQ(*ContentOf(data->GetRaw(shown)), (Content{1, 2}));
    EXPECT_EQ(ContentOf(*Read(quests)), (Content{1, 2}));
    EXPECT_EQ(files->Notice(shown), "");
}

TEST_F(EditorFiles, AHistoryLimitThatKeepsNoVersionOpensTheEditorWithOne) {
    const fs::path quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset),
                   history = engine::Assets::PathOf(QuestsData::kAsset);
    for (const int limit : {0, -3}) {
        SCOPED_TRACE(limit);
        engine::WriteFileAtomically(quests, TextOf({1}, true));
        engine::WriteFileAtomically(
            history, Json::MakeObject({{"_historyLimit", limit}, {"_jsons", Json::MakeArray()}}).Pretty());
        const auto data = std::make_shared<QuestsData>();
        QuestFiles files(data);
        int shown = files.Open();
        EXPECT_THAT(files.Notice(shown), testing::HasSubstr("The quest history's limit keeps no version"));
        shown = files.Commit(
            {{.id = 1, .questType = QuestTemplateType::main}, {.id = 2, .questType = QuestTemplateType::main}}, shown);
        EXPECT_EQ(data->Total(), 1);
        EXPECT_EQ(ContentOf(*Read(quests)), (Content{1, 2}));
        EXPECT_EQ(Json::Parse(*Read(history))["_historyLimit"].AsInt64(), 1);
    }
}

Content Without(Content content, int id) {
    content.erase(id);
    return content;
}

/// A designer at a short history, acting through the files as the screen would: an edit adds a quest to the version on
/// show, the hand writes the quest file, a step goes back, and the editor closes and opens again.
class ShortHistory {
public:
    explicit ShortHistory(int limit) {
        engine::WriteFileAtomically(_quests, TextOf(kShipped, true));
        engine::WriteFileAtomically(
            _history, Json::MakeObject({{"_historyLimit", limit}, {"_jsons", Json::MakeArray()}}).Pretty());
        Open();
    }

    static inline const Content kShipped{1, 206, 207};

    void Open() {
        _data = std::make_shared<QuestsData>();
        _files.emplace(_data);
        _shown = _files->Open();
    }
    void Edit(int id) {
        std::vector<QuestTemplate> templates;
        for (const int held : Shown()) {
            if (held >= 0) templates.push_back({.id = held, .questType = QuestTemplateType::main});
        }
        templates.push_back({.id = id, .questType = QuestTemplateType::main});
        _shown = _files->Commit(templates, _shown);
    }
    void Undo() { _shown = _files->Show(std::max(_shown - 1, 0)); }
    void ByHand(const Content& content) { engine::WriteFileAtomically(_quests, TextOf(content, true)); }
    Content QuestFile() const { return *ContentOf(*Read(_quests)); }
    Content Shown() const { return *ContentOf(_data->GetRaw(_shown)); }
    std::vector<Content> InHistoryFile() const {
        std::vector<Content> contents;
        const Json history = Json::Parse(*Read(_history));
        for (const Json& version : history["_jsons"].Items()) contents.push_back(*ContentOf(version.AsString()));
        return contents;
    }
    /// The files of the versions past the limit, as assets, with their contents.
    std::map<std::string, Content> PastLimit() const {
        std::map<std::string, Content> files;
        std::error_code missing;
        for (const auto& file : fs::directory_iterator(engine::Assets::PathOf(QuestFiles::kPastLimitFolder), missing))
            files[fs::relative(file.path(), engine::Assets::Folder())] = *ContentOf(*Read(file.path()));
        return files;
    }
    std::string Notice() const { return _files->Notice(_shown); }
    QuestFiles& Files() { return *_files; }

private:
    const fs::path _quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset);
    const fs::path _history = engine::Assets::PathOf(QuestsData::kAsset);
    std::shared_ptr<QuestsData> _data;
    std::optional<QuestFiles> _files;
    int _shown = 0;
};

TEST_F(EditorFiles, AVersionThatGoesPastTheLimitWhileNoOtherHoldsItIsSavedToAFileThatTheScreenNames) {
    const Content shipped = ShortHistory::kShipped;
    // An edit, a quest taken out by hand, then these edits.
    const auto takenOutBetween = [](std::vector<int> edits) {
        return [edits](ShortHistory& editor) {
            editor.Edit(1001);
            editor.ByHand(Without(editor.QuestFile(), 206));
            for (const int id : edits) editor.Edit(id);
        };
    };
    const struct {
        std::string_view what;
        int limit;
        std::function<void(ShortHistory&)> acts;
        Content gone;
    } cases[] = {
        {"a quest taken out by hand between edits", 2, takenOutBetween({3001, 2001}), {1, 206, 207, 1001, 3001}},
        {"the same with one more edit", 3, takenOutBetween({3001, 2001, 4001}), {1, 206, 207, 1001, 3001}},
        {"steps between changes by hand",
         2,
         [&](ShortHistory& editor) {
             editor.Edit(3001);
             editor.ByHand(shipped);
             editor.Undo();
             editor.ByHand(Without(shipped, 206));
             editor.Undo();
         },
         {1, 206, 207, 3001}},
        {"two edits, then the shipped file put back while the editor is closed",
         1,
         [&](ShortHistory& editor) {
             editor.Edit(1001);
             editor.Edit(3001);
             editor.ByHand(shipped);
             editor.Open();
         },
         {1, 206, 207, 1001, 3001}},
        {"kinds edited by hand while the editor is closed, then an edit",
         1,
         [&](ShortHistory& editor) {
             Content kinds = shipped;
             kinds.insert(-11);
             editor.ByHand(kinds);
             editor.Open();
             editor.Edit(1001);
         },
         {-11, 1, 206, 207}},
    };
    for (const auto& [what, limit, acts, gone] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder.Path() / "quests");
        fs::create_directories(folder.Path() / "quests");
        ShortHistory editor(limit);
        acts(editor);
        // Neither the history nor the quest file keeps it.
        const std::vector<Content> history = editor.InHistoryFile();
        EXPECT_EQ(std::ranges::find(history, gone), history.end());
        EXPECT_NE(editor.QuestFile(), gone);
        const auto files = editor.PastLimit();
        const auto saved = std::ranges::find(files, gone, [](const auto& file) { return file.second; });
        if (saved == files.end()) {
            ADD_FAILURE() << "No file keeps it; the notice reads: " << editor.Notice();
            continue;
        }
        EXPECT_THAT(editor.Notice(), testing::HasSubstr(Format("went past the history's limit of {0}", limit)));
        EXPECT_THAT(editor.Notice(), testing::HasSubstr(saved->first));
    }
}

TEST_F(EditorFiles, AVersionPastTheLimitThatNoFileCanTakeYetIsNamedAndHoldsTheQuestFileBack) {
    const fs::path blocked = engine::Assets::PathOf(QuestFiles::kPastLimitFolder);
    ShortHistory editor(1);
    const Content shipped = ShortHistory::kShipped;

    // Two edits, the shipped file put back while the editor is closed: the second edit is only in the editor.
    editor.Edit(1001);
    editor.Edit(3001);
    editor.ByHand(shipped);
    engine::WriteFileAtomically(blocked, "");
    editor.Open();
    EXPECT_THAT(editor.Notice(), testing::HasSubstr("could not be saved to quests/past_limit"));
    EXPECT_THAT(editor.Notice(), testing::HasSubstr("in no file, and closing the editor loses it"));
    EXPECT_EQ(editor.Files().UnsavedPastLimit().size(), 1u);

    // The next edit saves it.
    fs::remove(blocked);
    editor.Edit(1002);
    ASSERT_EQ(editor.PastLimit().size(), 1u);
    EXPECT_EQ(editor.PastLimit().begin()->second, (Content{1, 206, 207, 1001, 3001}));
    EXPECT_THAT(editor.Notice(), testing::HasSubstr(editor.PastLimit().begin()->first));
    EXPECT_THAT(editor.Notice(), testing::Not(testing::HasSubstr("in no file")));

    // A change by hand while the editor is open has no room beside the edit that follows, and while no file of its
    // own can take it, the quest file keeps it, also into the next opening, which takes it in.
    const Content byHand = Without(editor.QuestFile(), 206);
    editor.ByHand(byHand);
    fs::rename(blocked, blocked.string() + ".aside");
    engine::WriteFileAtomically(blocked, "");
    editor.Edit(2001);
    EXPECT_EQ(editor.QuestFile(), byHand);
    EXPECT_THAT(editor.Notice(), testing::HasSubstr("takes only edits made on top of it"));
    editor.Open();
    EXPECT_EQ(editor.Shown(), byHand);
    EXPECT_EQ(editor.QuestFile(), byHand);
}

// ---- The dialogue editor

/// Every edit gives a dialogue a name never used before, so the work is the set of names.
class DialogueDesigner {
public:
    explicit DialogueDesigner(uint64_t seed) : _random(seed) {
        _data.Set({{.Id = 1, .Name = "1"}, {.Id = 2, .Name = "2"}});
        engine::WriteFileAtomically(_path, _data.GetRaw());
        _mustKeep = {"1", "2"};
        Reopen();
    }

    void Step() {
        const int kind = _random.Range(0, 12);
        if (kind < 4) {
            Edit();
        } else if (kind < 5) {
            Delete();
        } else if (kind < 10) {
            const std::set<std::string> before = InFile();
            const std::function<void()> byHand[] = {[&] { HandEdit(); }, [&] { HandDelete(); }, [&] { Toggle(); },
                                                    [&] { Damage(); }, [&] { Repair(); }};
            byHand[kind - 5]();
            const std::set<std::string> after = InFile();
            for (const std::string& name : before) {
                if (!after.contains(name)) _mustKeep.erase(name);
            }
        } else {
            const std::set<std::string> file = InFile();
            std::erase_if(_mustKeep, [&](const std::string& name) { return !file.contains(name); });
            Reopen();
        }
    }

private:
    void Reopen() {
        _trace += "open; ";
        _file.emplace();
        _file->Open(_data);
        if (_damaged) EXPECT_THAT(_file->Notice(), testing::HasSubstr("dialogue file")) << _trace;
        Check();
    }

    void Save(std::vector<Dialog> dialogs) {
        _file->Save(_data, dialogs);
        Check();
    }

    void Edit() {
        std::vector<Dialog> dialogs = _data.Get();
        const std::string name = engine::ToText(_next++);
        if (dialogs.empty() || _random.Range(0, 4) == 0) {
            int id = 1;
            while (engine::FindBy(dialogs, &Dialog::Id, id)) ++id;
            dialogs.push_back({.Id = id, .Name = name});
        } else {
            Dialog& edited = dialogs[_random.Range(0, static_cast<int>(dialogs.size()))];
            _mustKeep.erase(edited.Name.value_or(""));
            edited.Name = name;
        }
        _trace += "edit " + name + "; ";
        _mustKeep.insert(name);
        Save(dialogs);
    }

    void Delete() {
        std::vector<Dialog> dialogs = _data.Get();
        if (dialogs.empty()) return;
        const auto gone = dialogs.begin() + _random.Range(0, static_cast<int>(dialogs.size()));
        _trace += "delete " + gone->Name.value_or("") + "; ";
        _mustKeep.erase(gone->Name.value_or(""));
        dialogs.erase(gone);
        Save(dialogs);
    }

    std::optional<std::vector<Dialog>> FileDialogs() const {
        try {
            return DialogsData(engine::ReadFile(_path)).Get();
        } catch (const engine::FileError&) {
            return std::nullopt;
        } catch (const engine::JsonError&) {
            return std::nullopt;
        }
    }

    void HandEdit() {
        auto dialogs = FileDialogs();
        if (!dialogs) return;
        const std::string name = engine::ToText(_next++);
        if (dialogs->empty() || _random.Range(0, 3) == 0) {
            int id = 1;
            while (engine::FindBy(*dialogs, &Dialog::Id, id)) ++id;
            dialogs->push_back({.Id = id, .Name = name});
        } else {
            (*dialogs)[_random.Range(0, static_cast<int>(dialogs->size()))].Name = name;
        }
        _trace += "hand edit " + name + "; ";
        if (WriteByHand(*dialogs)) _mustKeep.insert(name);
    }

    void HandDelete() {
        auto dialogs = FileDialogs();
        if (!dialogs || dialogs->empty()) return;
        _trace += "hand delete; ";
        dialogs->erase(dialogs->begin() + _random.Range(0, static_cast<int>(dialogs->size())));
        WriteByHand(*dialogs);
    }

    bool WriteByHand(const std::vector<Dialog>& dialogs) {
        const Json json = ToJson(dialogs);
        try {
            engine::WriteFileAtomically(_path, _random.Range(0, 2) == 0 ? json.Pretty() : json.Dump());
            _lastGood = json.Dump();
            return true;
        } catch (const engine::FileError&) {
            return false;
        }
    }

    void Toggle() {
        _trace += "block; ";
        const fs::path draft = _path.string() + ".new";
        if (!fs::remove(draft)) fs::create_directory(draft);
    }

    void Damage() {
        _trace += "damage; ";
        try {
            engine::WriteFileAtomically(_path, "[{\"Id\":");
            _damaged = "[{\"Id\":";
        } catch (const engine::FileError&) {
        }
    }

    void Repair() {
        if (!_damaged) return;
        _trace += "repair; ";
        try {
            engine::WriteFileAtomically(_path, _lastGood);
            _damaged.reset();
        } catch (const engine::FileError&) {
        }
    }

    static std::set<std::string> NamesOf(const std::vector<Dialog>& dialogs) {
        std::set<std::string> names;
        for (const Dialog& dialog : dialogs) names.insert(dialog.Name.value_or(""));
        return names;
    }
    std::set<std::string> InFile() const { return NamesOf(FileDialogs().value_or(std::vector<Dialog>())); }

    void Check() {
        const std::set<std::string> file = InFile(), editor = NamesOf(_data.Get());
        for (const std::string& name : _mustKeep) {
            if (file.contains(name)) continue;
            ASSERT_TRUE(editor.contains(name) && !_file->Notice().empty())
                << "The dialogue named " << name << " is lost: " << _trace;
        }
        if (_damaged) ASSERT_EQ(Read(_path), _damaged) << "The damaged file was written over: " << _trace;
        if (const auto dialogs = FileDialogs()) _lastGood = ToJson(*dialogs).Dump();
    }

    engine::Random _random;
    const fs::path _path = engine::Assets::PathOf(DialogsData::kAsset);
    DialogsData _data{std::string()};
    std::optional<Tools::DialogFile> _file;
    int _next = 3;
    std::set<std::string> _mustKeep;
    std::string _lastGood;
    std::optional<std::string> _damaged;
    std::string _trace;
};

TEST_F(EditorFiles, TheDialogueEditorKeepsEveryDialogueThroughRandomSequences) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        fs::remove_all(folder.Path() / "quests");
        fs::create_directories(folder.Path() / "quests");
        DialogueDesigner designer(seed);
        for (int step = 0; step < 40 && !HasFatalFailure(); ++step) designer.Step();
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
    }
}

} // namespace
