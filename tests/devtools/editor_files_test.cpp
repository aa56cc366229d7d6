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
        const int kind = _random.Range(0, 21);
        if (kind < 6) {
            Edit();
        } else if (kind < 9) {
            Move(-_random.Range(1, 3));
        } else if (kind < 11) {
            Move(_random.Range(1, 3));
        } else if (kind < 19) {
            const std::vector<Content> before = InFiles();
            const std::function<void()> byHand[] = {[&] { HandEdit(); },
                                                    [&] { HandKinds(); },
                                                    [&] { HandRestore(); },
                                                    [&] { Toggle(_history, "block the history"); },
                                                    [&] { Toggle(_quests, "block the quest file"); },
                                                    [&] { DamageHistory(); },
                                                    [&] { RepairHistory(); },
                                                    [&] { DamageQuestFile(); }};
            byHand[kind - 11]();
            ReleaseWhatTheDesignerDestroyed(before);
            // The editor can tell only once it next looks at the files.
            _looked = false;
            const auto quest = Read(_quests);
            _questBefore = quest ? ContentOf(*quest) : std::nullopt;
        } else {
            Close();
            Reopen();
        }
        if (_looked) Check();
    }

private:
    void Reopen() {
        _trace += "open; ";
        _historyRefused = _damagedHistory.has_value();
        _data = std::make_shared<QuestsData>();
        _files.emplace(_data);
        _index = _files->Open();
        _looked = true;
        _ownKinds.clear();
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
        for (int ahead = _index + 1; ahead < _data->Total(); ++ahead) {
            const Content dropped = *ContentOf(_data->GetRaw(ahead));
            if (std::ranges::none_of(_handTokens,
                                     [&](int token) { return dropped.contains(token) && !made.contains(token); }))
                _mustKeep.erase(dropped);
        }
        made.insert(_next++);
        _trace += engine::Format("edit {0} on {1}; ", _next - 1, _index);
        std::vector<QuestTemplate> templates;
        for (const int id : made) templates.push_back({.id = id, .questType = QuestTemplateType::main});
        _mustKeep.insert(made);
        _index = _files->Commit(templates, _index);
        _looked = true;
    }

    void Move(int delta) {
        const int target = std::clamp(_index + delta, 0, _data->Total() - 1);
        if (target == _index) return;
        _trace += engine::Format("show {0}; ", target);
        _index = _files->Show(target);
        _looked = true;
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
        return false;
    }

    /// What the designer's own hand overwrote or damaged is not the editor's to keep, unless it still has it.
    void ReleaseWhatTheDesignerDestroyed(const std::vector<Content>& before) {
        const std::vector<Content> after = InFiles();
        std::erase_if(_mustKeep,
                      [&](const Content& work) { return Kept(work, before) && !Kept(work, after) && !InEditor(work); });
    }

    /// A version whose kinds were edited by hand stays in the history until the limit steps past it, and the notice
    /// says that the editor writes the default kinds.
    void CheckOwnKinds() {
        const QuestsData::Id newest = _data->IdOf(_data->Total() - 1);
        for (auto kept = _ownKinds.begin(); kept != _ownKinds.end();) {
            if (_data->IndexOf(kept->first)) {
                ++kept;
                continue;
            }
            ASSERT_GE(newest - kept->first, _limit)
                << "A version with kinds edited by hand went before the limit stepped past it: " << _trace;
            _mustKeep.erase(kept->second);
            kept = _ownKinds.erase(kept);
        }
        bool anyOwn = false;
        for (int index = 0; index < _data->Total(); ++index) {
            const Content content = *ContentOf(_data->GetRaw(index));
            if (content.empty() || *content.begin() >= 0) continue;
            anyOwn = true;
            _ownKinds.emplace(_data->IdOf(index), content);
        }
        const auto quest = Read(_quests);
        const auto now = quest ? ContentOf(*quest) : std::nullopt;
        const std::string notice = _files->Notice(_index);
        if (now && !now->empty() && *now->begin() < 0) {
            ASSERT_THAT(notice, testing::HasSubstr("The kinds (types) in the quest file differ from the defaults, and "
                                                   "the editor writes the default kinds"))
                << _trace;
        } else if (anyOwn) {
            ASSERT_THAT(notice, testing::HasSubstr("kinds (types) that differ from the defaults, which the editor does "
                                                   "not write"))
                << _trace;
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
        const auto quest = Read(_quests);
        const auto now = quest ? ContentOf(*quest) : std::nullopt;
        if (_questBefore && now && !Holds(*now, *_questBefore))
            ASSERT_TRUE(Kept(*_questBefore, InHistory())) << "The quest file moved back: " << _trace;
        _questBefore = now;
        const bool historyWritable =
            !_historyRefused && !fs::is_directory(_history) && !fs::exists(_history.string() + ".new");
        for (const Content& work : _mustKeep) {
            if (Kept(work, files)) continue;
            ASSERT_FALSE(historyWritable) << "A version is in no file, though the history can take it: " << _trace;
            const bool named =
                std::ranges::any_of(unkept, [&](int index) { return Holds(*ContentOf(_data->GetRaw(index)), work); });
            ASSERT_TRUE(named) << "A version with " << work.size() << " templates, the newest " << *work.rbegin()
                               << ", is lost: " << _trace;
        }
        if (!unkept.empty()) ASSERT_THAT(_files->Notice(_index), testing::HasSubstr("in no file")) << _trace;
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
    /// The versions of this opening whose kinds were edited by hand, with their contents.
    std::map<QuestsData::Id, Content> _ownKinds;
    const fs::path _quests = engine::Assets::PathOf(Core::Quests::Quests::kAsset);
    const fs::path _history = engine::Assets::PathOf(QuestsData::kAsset);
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
    for (const int limit : {1, 2, 100}) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            fs::remove_all(folder.Path() / "quests");
            fs::create_directories(folder.Path() / "quests");
            QuestDesigner designer(seed * 1000 + limit, limit);
            for (int step = 0; step < 40 && !HasFatalFailure(); ++step) designer.Step();
            ASSERT_FALSE(HasFatalFailure()) << "limit " << limit << ", seed " << seed;
        }
    }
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
