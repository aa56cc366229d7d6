/*
 * Checks what the preference store keeps, both as text under typed keys and as a file that
 * outlives the process. PrefsData and CashedPrefs are compared on the same stored text to show
 * where they differ over defaults and unreadable values. The file tests open a store in a
 * temporary folder, use Step to commit a frame, and restart the engine or kill a child process
 * before reading it back. Device identity and link opening are tested here too.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "foundation/config/project_config.h"
#include "foundation/storage/cashed_prefs.h"
#include "foundation/storage/prefs_data.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace Device = engine::Device;
namespace Preferences = engine::Preferences;

struct Visit {
    std::string place;
    int count = 0;
    JSON_FIELDS(Visit, place, count)
};
STORED_TYPE_NAME(Visit, "Data");

class Storage : public EngineTest {
protected:
    // The body runs before the members are destroyed, so the engine lets go of its files while the
    // folder still exists.
    ~Storage() override { StopEngine(); }

    // True when neither the group nor others have any permission on the path.
    static bool IsPrivate(const fs::path& path) {
        return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
    }

    // Declared before file, whose initialiser reads its path.
    TempFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
};

TEST_F(Storage, KeysCarryTheTypeNameAndValuesAreJson) {
    PrefsData<bool>("MusicFlag", true);
    // The first line already stored its default, true, and this one finds it and leaves it. The
    // float below has the same name but another type, so it gets a key of its own.
    PrefsData<bool>("MusicFlag", false);
    PrefsData<float>("MusicFlag", 1);
    PrefsData<int64_t>("Time", 5);
    PrefsData<SystemLanguage>("Language", SystemLanguage::English);
    PrefsData<std::optional<Visit>>("Last", Visit{"mill", 2});

    EXPECT_EQ(Preferences::GetString("MusicFlag_Boolean_Extra69"), "true");
    EXPECT_EQ(Preferences::GetString("MusicFlag_Single_Extra69"), "1.0");
    EXPECT_EQ(Preferences::GetString("Time_Int64_Extra69"), "5");
    EXPECT_EQ(Preferences::GetString("Language_SystemLanguage_Extra69"), "10");
    // An optional uses the name of the type it holds, here the stored name Data and not Visit.
    EXPECT_EQ(Preferences::GetString("Last_Data_Extra69"), R"({"place":"mill","count":2})");
}

TEST_F(Storage, UnreadableTextIsZeroToPrefsDataAndTheDefaultToCashedPrefs) {
    for (const char* text : {"abc", "null", "[1]", ""}) {
        Preferences::SetString("Count_Int32_Extra69", text);
        EXPECT_EQ(PrefsData<int>("Count", 7).Value(), 0) << text;
        EXPECT_EQ(CashedPrefs<int>("Count", 7).Value(), 7) << text;
    }
}

TEST_F(Storage, AStoredListOfRecordsKeepsTheRowsThatCanBeRead) {
    const std::string key = PrefsExtra::GetTrueKey<std::vector<Visit>>("Visits");
    // The second row has text where a number is needed and is dropped. The third merely lacks its
    // count and is kept with 0.
    Preferences::SetString(key, R"([{"place":"mill","count":2},{"place":"farm","count":"many"},{"place":"inn"}])");
    EXPECT_EQ(ToJson(CashedPrefs<std::vector<Visit>>("Visits").Value()).Dump(),
              R"([{"place":"mill","count":2},{"place":"inn","count":0}])");
    EXPECT_EQ(ToJson(PrefsData<std::vector<Visit>>("Visits", {}).Value()).Dump(),
              R"([{"place":"mill","count":2},{"place":"inn","count":0}])");
    // Rows are numbered from 1, and each of the two readers reports the bad one, hence two
    // messages.
    EXPECT_EQ(log.Count(R"(The stored "Visits_List_Extra69" leaves out its row 2, which cannot be read: count: )"), 2);

    // Only rows are left out: a list that is none still reads as the default.
    for (const char* text : {R"({"place":"mill"})", R"([{"place":"mill"},5,)"}) {
        Preferences::SetString(key, text);
        EXPECT_EQ(CashedPrefs<std::vector<Visit>>("Visits", {{"farm", 1}}).Value().at(0).place, "farm") << text;
    }
}

TEST_F(Storage, CashedPrefsKeepsAFirstZeroAndAnEditedList) {
    // Zero must be stored even though it is int's empty value, or the next read would give the
    // default, 3.
    CashedPrefs<int>("Index", 3).SetValue(0);
    EXPECT_EQ(CashedPrefs<int>("Index", 3).Value(), 0);

    CashedPrefs<std::vector<int>> seen("Seen");
    // A copy, so editing it changes nothing in the preference until SetValue is called.
    auto list = seen.Value();
    list.push_back(4);
    seen.SetValue(list);
    EXPECT_EQ(CashedPrefs<std::vector<int>>("Seen").Value(), list);
}

TEST_F(Storage, CashedPrefsWritesOnlyWhatDiffersFromTheValueItHolds) {
    // With nothing stored, the value held is the default, so setting that same value creates no
    // key.
    CashedPrefs<int>("Level", -1).SetValue(-1);
    CashedPrefs<Visit>("Visit", {"mill", 2}).SetValue({"mill", 2});
    EXPECT_FALSE(PrefsExtra::HasKey<int>("Level"));
    EXPECT_FALSE(PrefsExtra::HasKey<Visit>("Visit"));

    // Before its first read the value held is what the store holds, not the default: writing the default over
    // another stored value replaces it.
    PrefsExtra::SetObject<int>("Level", 7);
    CashedPrefs<int>("Level", -1).SetValue(-1);
    EXPECT_EQ(CashedPrefs<int>("Level", 0).Value(), -1);

    // The store's text is spoiled between two writes, so that only a write that happens shows.
    const auto rewrites = [&]<class T>(T first, T second) {
        const std::string key = PrefsExtra::GetTrueKey<T>("Entry");
        // Calls with the same type share one key, so each has to start with nothing stored.
        Preferences::DeleteKey(key);
        CashedPrefs<T> prefs("Entry");
        prefs.SetValue(first);
        Preferences::SetString(key, "spoilt");
        prefs.SetValue(second);
        return Preferences::GetString(key) != "spoilt";
    };
    EXPECT_FALSE(rewrites(5, 5));
    EXPECT_TRUE(rewrites(5, 6));
    EXPECT_FALSE(rewrites(true, true));
    EXPECT_FALSE(rewrites(0.5f, 0.5f));
    EXPECT_FALSE(rewrites(std::string("Ada"), std::string("Ada")));
    EXPECT_TRUE(rewrites(std::string("Ada"), std::string("Eve")));
    EXPECT_FALSE(rewrites(Visit{"mill", 2}, Visit{"mill", 2}));
    EXPECT_TRUE(rewrites(Visit{"mill", 2}, Visit{"mill", 3}));
    // Optionals and lists are written again even when the new value equals the old one.
    EXPECT_TRUE(rewrites(std::optional<Visit>(), std::optional<Visit>()));
    EXPECT_TRUE(rewrites(std::vector{1}, std::vector{1}));
}

TEST_F(Storage, AKilledProcessLeavesItsLastFrameForTheNext) {
    // The child does the writing, so that it can be killed without ending the test.
    const pid_t child = fork();
    if (child == 0) {
        Preferences::Open(file);
        Preferences::SetInt("kept", 1);
        Preferences::SetInt("deleted", 1);
        Step();
        Preferences::DeleteKey("deleted");
        Step();
        // No Step follows, so this value is never committed and the parent must read 1.
        Preferences::SetInt("kept", 2);
        // SIGKILL cannot be caught, so no exit code gets a chance to save the last write.
        raise(SIGKILL);
    }
    // The parent must not open the file before the child is gone.
    waitpid(child, nullptr, 0);

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    for (const auto& entry : fs::directory_iterator(folder.Path())) EXPECT_TRUE(IsPrivate(entry)) << entry;
}

TEST_F(Storage, QuittingCommitsAndAScratchStoreLeavesTheFileAlone) {
    Preferences::Open(file);
    Preferences::SetString("name", "Ada");
    // Restarting commits the name although no Step has run since it was set.
    RestartEngine();

    Preferences::Open(file);
    Preferences::UseScratchStore();
    EXPECT_FALSE(Preferences::HasKey("name"));
    // Goes to the scratch store: even after a frame, reopening the file gives Ada.
    Preferences::SetString("name", "Eve");
    Step();
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
}

TEST_F(Storage, DamagedFilesAreSetAsideAndNeverOverwritten) {
    for (const char letter : {'a', 'b'}) {
        // Closes the store of the previous round before its file is replaced.
        RestartEngine();
        engine::WriteFileAtomically(file, std::string(4096, letter));
        Preferences::Open(file);
        // Writing and stepping after the damage shows that new data goes elsewhere: both set-aside
        // copies keep their 4096 letters, under separate numbers.
        Preferences::SetInt("fresh", 1);
        Step();
    }
    EXPECT_EQ(engine::ReadFile(file.string() + ".damaged-1"), std::string(4096, 'a'));
    EXPECT_EQ(engine::ReadFile(file.string() + ".damaged-2"), std::string(4096, 'b'));
    EXPECT_EQ(log.Count("damaged"), 2);
}

TEST_F(Storage, EachDataFolderIsItsOwnDevice) {
    const auto idOf = [&](const char* name) {
        // Forces the identifier to be read afresh, so equal results for one folder come from what
        // is kept there and not from memory.
        RestartEngine();
        Device::UseDataFolder(folder.Path() / name);
        return Device::UniqueIdentifier();
    };
    EXPECT_EQ(idOf("one"), idOf("one"));
    EXPECT_NE(idOf("one"), idOf("two"));
    EXPECT_TRUE(IsPrivate(folder.Path() / "one" / "device-id"));
}

TEST_F(Storage, OnlyLinksAreOpened) {
    std::vector<std::string> opened;
    Device::UrlOpened().Add([&](std::string_view url) { opened.emplace_back(url); });
    const ProjectConfig config = ProjectConfig::Load();
    for (const std::string& url : {config.Links().Whitepaper(), std::string("file:///etc/passwd"), std::string("-h")}) {
        Device::OpenUrl(url);
    }
    // The file address and the bare -h are turned away without raising the event, leaving just the
    // configured link.
    EXPECT_THAT(opened, testing::ElementsAre("https://www.example.invalid/litepaper"));
    EXPECT_EQ(config.Version(), "1.0");
}

} // namespace
