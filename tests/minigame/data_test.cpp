/*
 * Runs the mini-game's stored and designed data through its public calls: saved entries, the
 * clock, spreadsheet tables, chest rules, level files and the content of the castles. Tests on the
 * bare engine fixture open preferences or build tables by hand; those on the second fixture call
 * StartEmberfold first and use the real content. Saved values wait in memory until a frame runs,
 * so a test steps before it looks into the file. Where bad input is part of a case, the logged
 * error is taken and counted.
 */
#include "engine/core/assets.h"
#include "engine/platform/database.h"
#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "foundation/storage/prefs_extra.h"
#include "kit/kit.h"
#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/clock/executor.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/dropper.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/lootboxes/lootbox_info.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/model/save/override_prefs.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/chests/lootbox_ui_unit.h"
#include "support/emberfold_test.h"
#include "support/temp_folder.h"

namespace {

using namespace Emberfold;
using EmberfoldData = EngineTest;
using EmberfoldContent = EmberfoldTest;

TEST_F(EmberfoldData, TheSaveIsWrittenOnceAFrameAndKeepsHugeNumbersAndItsOtherEntries) {
    const TempFolder folder;
    const std::string stored = "dragonsLocalData_Dictionary`2_Extra69";
    const OverridePrefs<BigInteger> huge("Huge");
    engine::Preferences::Open(folder.Path() / "prefs.db");
    huge.SetValue(BigInteger::Pow(10, 30) + 1);
    // The value is still pending here and reaches the preferences when the frame below runs.
    EXPECT_FALSE(engine::Preferences::HasKey(stored));
    Step();
    // All 31 digits are written as a bare JSON number. Passed through a double, which keeps about
    // 17 digits, the final 1 would be lost.
    EXPECT_EQ(engine::Preferences::GetString(stored), R"({"Huge":{"Value":1000000000000000000000000000001}})");

    // Text stored under a name that is later read as an int: the read yields the default, 7, with
    // one error, and the entry beside it survives.
    OverridePrefs<std::string>("Count").SetValue("many");
    RestartEngine();
    engine::Preferences::Open(folder.Path() / "prefs.db");
    EXPECT_EQ(OverridePrefs<int>("Count", 7).Value(), 7);
    EXPECT_EQ(log.TakeErrors("Count is malformed"), 1);
    EXPECT_EQ(huge.Value(), BigInteger::Pow(10, 30) + 1);
    StopEngine();
}

TEST_F(EmberfoldData, APurseAndTheSyncedSaveReachTheFileInOneTransaction) {
    const TempFolder folder;
    const auto file = folder.Path() / "prefs.db";
    engine::Preferences::Open(file);
    // Commits after the preferences' own, as a kill within the commit would find the file.
    std::vector<std::pair<bool, bool>> found;
    Object watcher;
    engine::Runtime::EachFrame(engine::Runtime::Phase::Commit, &watcher, [&] {
        // A connection of its own sees what is committed in the file, not what the preferences
        // hold in memory.
        engine::Database written(file);
        const auto has = [&](const std::string& key) {
            return !written.Run("SELECT 1 FROM preferences WHERE key = ?", {key}).empty();
        };
        found.emplace_back(has(PrefsExtra::GetTrueKey<BigInteger>("CrystalsCurrency")),
                           has("dragonsLocalData_Dictionary`2_Extra69"));
    });
    PrefsExtra::SetObject<BigInteger>("CrystalsCurrency", 0);
    OverridePrefs<int>("Paid").SetValue(60);
    Step();
    // One frame gives one pair. A pair with a single true would mean that a purse could be stored
    // without the save, or the save without the purse.
    EXPECT_THAT(found, testing::ElementsAre(std::pair(true, true)));
}

TEST_F(EmberfoldData, TheClockCutsAtEachChangeAndGivesUpAfterAHundred) {
    struct Metronome : Object, IExecutable {
        // Lies between 1 and the period and is never 0: at a total of 3000 the remainder is 0, and
        // the next change is a whole 3000 away.
        BigInteger GetTimeLeft() const override { return period - total % period; }
        void Execute(const BigInteger& time) override { total += steps.emplace_back(time); }

        int period = 3000;
        BigInteger total;
        std::vector<BigInteger> steps;
    } quick, slow;
    slow.period = 10'000;
    Executor::Add(slow);
    Executor::Add(quick);
    // The nearest change decides the step. Quick is due in 3000 and slow in 10000, so both get
    // 3000; nothing falls due within the 2000 left, which comes in one piece.
    Executor::Execute(5000);
    EXPECT_THAT(slow.steps, testing::ElementsAre(3000, 2000));

    // Quick is now due after every single unit, so 5000 would take 5000 steps; the clock stops at
    // 100 and logs it once.
    quick.period = 1;
    EXPECT_EQ(Executor::Execute(5000), 100);
    EXPECT_EQ(log.Count("Iterations 100"), 1);
}

TEST_F(EmberfoldData, TablesForgiveSpreadsheetsAndClampLookups) {
    // A decimal comma, an exponent, Windows line ends and a leading tab that makes no empty cell:
    // 1.5E+20 is found in column 0 of row 1.
    const CashedTable table("test", "0,75\tTRUE\r\n\t1.5E+20\t7\r\n");
    // Row -1 is taken as row 0; below, column 9 becomes column 1 and row 9 becomes row 1.
    EXPECT_FLOAT_EQ(table.GetFloat(-1, 0), 0.75f);
    EXPECT_TRUE(table.GetBool(0, 9));
    EXPECT_EQ(table.GetBigInteger(1, 0), BigInteger::Pow(10, 19) * 15);
    EXPECT_EQ(table.GetInt(9, 1), 7);
    EXPECT_EQ(CashedTable("blank", "").GetInt(0, 0), 0);
    EXPECT_EQ(log.TakeErrors("blank is empty"), 1);
}

TEST_F(EmberfoldData, AChestHonoursItsGuaranteesBeforeItsCount) {
    const LootboxDropByType rules{{}, std::make_shared<CashedTable>("test", "10\t20\t10\t0\t5\t0\tIron\n")};
    // Both factors are 1.25, and 10 × 1.25 = 12.5 comes out as 12, not 13.
    const auto iron = rules.Get(LootboxType::Iron, 1.25f, 1.25f);
    EXPECT_EQ(iron->MinimalScales(), 12);
    EXPECT_EQ(iron->CardsCount(), 12);
    EXPECT_EQ(iron->MinimalRarities()[1].MinimalCount, 2);

    // One card is asked for, yet two Common ones are guaranteed, and the guarantee wins. With 11
    // excluded from the range, 10 is the one amount of scales possible. The Rare that cannot be
    // found costs an error and leaves the rest of the drop intact.
    const auto drop =
        LootboxChanceDrop(LootboxType::Iron, 10, 11, 1, {{CardRarity::Common, 2}, {CardRarity::Rare, 1}}).FactDrop();
    EXPECT_EQ(drop.Scales, 10);
    EXPECT_EQ(drop.Subcards.at({CardType::StartingWillageIncome, CardRarity::Common}), 2);
    EXPECT_EQ(log.TakeErrors("Try to get rarity Rare"), 1);

    EXPECT_EQ(rules.Get(LootboxType::Royal, 1, 1)->CardsCount(), 0);
    EXPECT_EQ(log.TakeErrors("There is no Royal lootboxType"), 1);
}

TEST_F(EmberfoldData, TheDesignerWritesLevelsBackAsTheyWere) {
    const TempFolder copy;
    // The catalog writes into the assets folder, so the test points the engine at a copy before it
    // asks for the catalog.
    std::filesystem::copy(engine::Assets::PathOf("emberfold"), copy.Path() / "emberfold",
                          std::filesystem::copy_options::recursive);
    engine::Assets::SetFolder(copy.Path());
    const std::string file = engine::Assets::List("emberfold/levels").front();
    const std::string original = engine::Assets::ReadText(file);

    LevelCatalog& catalog = LevelCatalog::Instance();
    // Set before the catalog is writable, this level must leave no file; the count after the
    // reload would otherwise be one too high.
    catalog.Set({"Ignored", {9, 9}});
    catalog.SetWritable(true);
    catalog.Set(catalog.Get(catalog.GetFirstName()));
    catalog.Set({"../New one", {9, 20}});
    EXPECT_EQ(engine::Assets::ReadText(file), original);

    const LevelCatalog reloaded = LevelCatalog::Load();
    EXPECT_EQ(reloaded.LevelsCount(), 11);
    EXPECT_EQ(reloaded.Get("../New one").BoardResolution.y, 20);
    EXPECT_EQ(reloaded.GetNextName("../New one"), reloaded.GetFirstName());
}

TEST_F(EmberfoldContent, EveryChestSoundAndProductIsThere) {
    StartEmberfold();
    GoToCastle(4);
    for (const auto& type : engine::EnumMembers<LootboxType>()) {
        const LootboxFactDrop drop = Lootbox::GetDrop(type.value)->FactDrop();
        ASSERT_TRUE(LootboxInfo::Get(drop.LootboxType)) << type.name;
        EXPECT_TRUE(exists(engine::Assets::PathOf(LootboxInfo::Get(drop.LootboxType)->UpperGfx.Name())));
        for (const auto& [card, count] : drop.Subcards) EXPECT_TRUE(CardCatalog::Instance().Get(card)) << type.name;
    }
    for (const auto& sound : engine::EnumMembers<SoundType>()) AudioPlayer::Play(sound.value);
    for (const auto& product : engine::EnumMembers<IAPID>())
        EXPECT_TRUE(Purchaser::GetProduct(product.value)->Avalable) << product.name;
}

TEST_F(EmberfoldContent, AChestWhosePrizeIsFixedNamesOneAmount) {
    StartEmberfold();
    auto& unit = LootboxUIUnit::Build(kit::Screen(SceneObject::Create("Screen"), 0));
    unit.Init(LootboxType::Level0_Gate);
    EXPECT_EQ(unit._scalesCount->GetText(), "40");
    unit.Init(LootboxType::Iron);
    EXPECT_THAT(unit._scalesCount->GetText(), testing::MatchesRegex("[0-9]+-[0-9]+"));
}

TEST_F(EmberfoldContent, TheCastlesUseEveryKindOfPieceAndWhatReplacesOneAlwaysFits) {
    StartEmberfold();
    // With its listeners cleared, the signal opens no window when the damage below releases a
    // chest.
    Screens::Instance()->LootboxOpenWindow.Clear();
    // These two count as seen from the start, so the final check does not demand them from the
    // castles.
    std::set<ContentType> seen{ContentType::None, ContentType::EggSurprize};
    // Called before and after the damage below, since a piece that replaces a broken one is not on
    // the board at first.
    const auto note = [&] {
        for (const auto& piece : Roster<CellObject>::All()) seen.insert(piece->ContentType());
    };
    for (int castle = 1; castle <= LevelCatalog::Instance().LevelsCount(); ++castle) {
        GoToCastle(castle);
        note();
        for (const auto& dropper : CellObject::FindAll<Dropper>()) {
            for (const auto& unit : dropper->_units) seen.insert(unit.Drop.value_or(ContentType::None));
        }
        for (const auto& target : CellObject::FindAll<Destructable>()) {
            if (!target->Node().Get<ILootboxContainable>()) continue;
            target->TakeDamage(target->Health());
            EXPECT_TRUE(At(target->BoardOrigin())) << "castle " << castle;
        }
        note();
        for (const auto& gate : CellObject::FindAll<GateOpened>()) {
            gate->Open();
            for (const auto kind : {ContentType::EggSpawner, ContentType::StartMine}) {
                EXPECT_GT(CellObject::Find(kind)->Configuration().BoardOrigin().y, gate->BoardOrigin().y)
                    << "castle " << castle;
            }
        }
    }
    // Judged over all castles together: a kind may be missing from one as long as another has it.
    for (const auto& kind : engine::EnumMembers<ContentType>()) EXPECT_TRUE(seen.contains(kind.value)) << kind.name;
}

} // namespace
