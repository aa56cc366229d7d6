#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/lootboxes/board_lootboxes.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/services/ad.h"
#include "support/emberfold_test.h"

// Each paid chest, and the hourglass dropped on the bastion, stopped at every frame from the payment to the end of its
// show, by a quit and by a kill: at the next start what was paid is granted exactly once.
namespace {

using namespace Emberfold;
using enum Money::CurrencyType;

/// What the player holds, as far as these flows pay and grant it.
struct Holdings {
    BigInteger crystals, scales, gold;
    int64_t subcards = 0;
    int freeChests = 0, openedGates = 0, activeMines = 0, castle = 0, hourglasses = 0, boardChests = 0;

    static Holdings Now() {
        Holdings now;
        const auto stored = [](Money::CurrencyType type) {
            const auto purse = Emberfold::Currency::Get(type);
            return purse ? purse->Value() + purse->Buffer() : BigInteger(0);
        };
        now.crystals = stored(Crystals);
        now.scales = stored(Scales);
        now.gold = stored(Gold);
        for (const CardData& card : CardsInventory::Instance()->GetData()) now.subcards += card.SubcardsCount;
        now.freeChests = StoreFreeLootbox::Instance()->AvalableCount();
        now.openedGates = GateOpened::Total();
        now.activeMines = Mine::GetActivatedCount();
        now.castle = Game::CurrentLevelHumanIndex();
        now.hourglasses = static_cast<int>(CellObject::FindAll<TimeskipDrop>().size());
        now.boardChests = static_cast<int>(CellObject::FindAll<UnlockedLootbox>().size());
        return now;
    }

    std::string ToString() const {
        return Format(
            "crystals {0}, scales {1}, gold {2}, subcards {3}, free chests {4}, opened gates {5}, active "
            "bastions {6}, castle {7}, hourglasses {8}, chests on the board {9}",
            crystals, scales, gold, subcards, freeChests, openedGates, activeMines, castle, hourglasses, boardChests);
    }
};

class JourneyStoppedShows : public EmberfoldTest {
public:
    /// One paid flow. `arrange` runs once in a fresh game; `open` and `pay` run in every game launched from there.
    struct Flow {
        std::string name;
        std::function<void(JourneyStoppedShows&)> arrange, open, pay;
        /// Whether the payment shows between the two.
        std::function<bool(const Holdings& before, const Holdings& after)> paid;
        /// To the end of the show.
        std::function<void(JourneyStoppedShows&)> play;
        /// The grant is gold, not scales and cards.
        bool gold = false;
    };

    static void Break(Destructable& target) { target.TakeDamage(target.Health()); }

    /// As fast as a finger can, so that a show takes few frames.
    void TapThrough(std::string_view window) {
        for (int frames = 0; Shows(window); ++frames) {
            ASSERT_LT(frames, 1000) << window << " does not end";
            if (!Shows("Continue")) {
                Step();
                continue;
            }
            engine::InputFeed::FingerDown(0, engine::Screen::Size() / 2.f);
            Step();
            engine::InputFeed::FingerUp(0);
            Step();
        }
    }

    /// Whatever a start shows of its own: an opening that was not seen to its end.
    void PlayWaiting() {
        Step(3);
        if (Shows("ReturnWindow")) Tap("ReturnWindow/emberfold_collect");
        TapThrough("LootboxOpenWindow");
        if (Shows("GigaGateOpenedClaimWindow")) TapThrough("GigaGateOpenedClaimWindow");
    }

    /// Quits the game that runs and starts it again; from a moment, as after a kill then, with the server as it stood.
    void EnterFrom(const Moment* moment = nullptr) {
        if (moment) Restore(*moment);
        Launch();
        EnterEmberfold();
        PlayWaiting();
    }

    /// The check at the next start: paid and granted together, and granted once. `grant` is what this game's chest
    /// held, where it has been seen; the hourglass is held to what the whole show gave.
    void ExpectWhole(const Flow& flow, const Holdings& before, const std::optional<Holdings>& grant,
                     const BigInteger& goldGain, const std::string& stop) {
        const Holdings after = Holdings::Now();
        const bool paid = flow.paid(before, after);
        const std::string context = flow.name + ", " + stop + "\nbefore: " + before.ToString() +
                                    "\nnext start: " + after.ToString() +
                                    (grant ? "\ngranted in the game that stopped: " + grant->ToString() : "");
        if (flow.gold) {
            // Bastions earn a little meanwhile, which the hourglass dwarfs.
            const BigInteger got = after.gold - before.gold;
            EXPECT_TRUE(paid ? got * 10 > goldGain * 9 && got * 10 < goldGain * 11 : got * 10 < goldGain) << context;
        } else if (!paid) {
            EXPECT_EQ(after.scales, before.scales) << context;
            EXPECT_EQ(after.subcards, before.subcards) << context;
        } else if (grant) {
            EXPECT_EQ(after.scales - before.scales, grant->scales - before.scales) << context;
            EXPECT_EQ(after.subcards - before.subcards, grant->subcards - before.subcards) << context;
        } else {
            EXPECT_TRUE(after.scales > before.scales || after.subcards > before.subcards) << context;
        }
        EXPECT_FALSE(Shows("LootboxOpenWindow")) << context;
    }

    static bool Granted(const Holdings& before, const Holdings& now) {
        return now.scales != before.scales || now.subcards != before.subcards;
    }

    void Prove(const Flow& flow) {
        StartEmberfold();
        flow.arrange(*this);
        Step(3);
        // The arranged game, as a start finds it.
        const Moment arranged = Keep();
        const auto enterArranged = [&] {
            EnterFrom(&arranged);
            flow.open(*this);
            return Holdings::Now();
        };

        // Kills: the folders at every frame, and a launch from each moment that a launch reads otherwise than the
        // ones before it.
        const Holdings before = enterArranged();
        std::vector<Moment> kills;
        std::map<std::map<std::string, std::string>, int> byReads;
        std::vector<int> stops;
        const auto take = [&] {
            Moment moment = Keep();
            const auto [at, added] = byReads.try_emplace(moment.DeviceReads(), static_cast<int>(kills.size()));
            if (added) kills.push_back(std::move(moment));
            stops.push_back(at->second);
        };
        betweenFrames = take;
        flow.pay(*this);
        flow.play(*this);
        betweenFrames = nullptr;
        take();
        const Holdings whole = Holdings::Now();
        ASSERT_TRUE(flow.paid(before, whole)) << flow.name << ": " << whole.ToString();
        const BigInteger goldGain = whole.gold - before.gold;
        const int frames = static_cast<int>(stops.size());
        for (size_t kill = 0; kill < kills.size(); ++kill) {
            EnterFrom(&kills[kill]);
            ExpectWhole(flow, before, whole, goldGain,
                        Format("killed at the moment {0} of {1}", kill + 1, kills.size()));
        }

        // Quits: the same game again from the arranged copy, left at a frame. What a quit finds is what that frame
        // committed, since the windows keep nothing that a quit would write; so a quit is played at the first and the
        // last frame of each run of frames that committed the same.
        for (int frame = 1; frame <= frames; ++frame) {
            const int stop = stops[frame - 1];
            if (frame > 1 && frame < frames && stops[frame - 2] == stop && stops[frame] == stop) continue;
            const Holdings replayed = enterArranged();
            std::optional<Holdings> grant;
            int left = frame;
            betweenFrames = [&] {
                if (const Holdings now = Holdings::Now(); Granted(replayed, now)) grant = now;
                if (--left <= 0) throw Quit{};
            };
            try {
                flow.pay(*this);
                flow.play(*this);
            } catch (const Quit&) {
            }
            betweenFrames = nullptr;
            EnterFrom();
            ExpectWhole(flow, replayed, grant, goldGain, Format("quit at frame {0} of {1}", frame, frames));
        }
    }

    struct Quit {};

    /// Called between frames, once the last one's saves are committed: where a test may stop the game, or copy its
    /// data as a kill would leave it.
    std::function<void()> betweenFrames;

protected:
    void BeforeFrame() override {
        if (betweenFrames) betweenFrames();
        EmberfoldTest::BeforeFrame();
    }
};

Ref<Mine> MainMine() {
    return *std::ranges::find_if(Mine::All(), [](const auto& mine) { return mine->Main(); });
}

/// The nearest empty cell that a piece may be dragged to.
Vec2i FreeCellNear(Vec2i origin) {
    const Vec2i size = Board::Instance()->Resolution();
    std::optional<Vec2i> best;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i cell{x, y};
            const Vec3 world = GridToWorld(cell);
            if (EmberfoldTest::At(cell) || !Gate::CanPlace(world) || !GateOpened::CanPlace(world)) continue;
            const auto distance = [&](Vec2i c) { return std::abs(c.x - origin.x) + std::abs(c.y - origin.y); };
            if (!best || distance(cell) < distance(*best)) best = cell;
        }
    }
    return best.value();
}

void OpenStore(JourneyStoppedShows& test) {
    test.Tap("emberfold_store");
}

void PlayChest(JourneyStoppedShows& test) {
    test.TapThrough("LootboxOpenWindow");
}

const JourneyStoppedShows::Flow kFlows[] = {
    {.name = "a chest bought for crystals",
     .arrange =
         [](JourneyStoppedShows& test) {
             test.GoToCastle(4);
             Emberfold::Currency::AddTo(Crystals, 60 - Emberfold::Currency::GetValue(Crystals));
         },
     .open =
         [](JourneyStoppedShows& test) {
             OpenStore(test);
             test.Tap("Silver/Buy");
         },
     .pay = [](JourneyStoppedShows& test) { test.Tap("emberfold_buy"); },
     .paid = [](const Holdings& before, const Holdings& now) { return now.crystals == before.crystals - 60; },
     .play = PlayChest},
    {.name = "a free chest",
     .arrange = [](JourneyStoppedShows& test) { test.GoToCastle(4); },
     .open =
         [](JourneyStoppedShows& test) {
             OpenStore(test);
             test.Tap("FreeLootbox");
         },
     .pay = [](JourneyStoppedShows& test) { test.Tap("emberfold_open_free"); },
     .paid = [](const Holdings& before, const Holdings& now) { return now.freeChests == before.freeChests - 1; },
     .play = PlayChest},
    {.name = "a free chest paid with an ad",
     .arrange =
         [](JourneyStoppedShows& test) {
             test.GoToCastle(4);
             StoreFreeLootbox::Instance()->Substract();
             StoreFreeLootbox::Instance()->Substract();
         },
     .open =
         [](JourneyStoppedShows& test) {
             // A video that fails pays all the same, and the stand-in's close button is such a failure.
             test.log.Allow("OnRewardedVideoShowFailed");
             OpenStore(test);
             test.Tap("FreeLootbox");
             test.WaitUntil("an ad is ready", Ad::Ready);
             test.Tap("emberfold_open_for_ad");
             test.WaitFor("TestVideo");
         },
     .pay =
         [](JourneyStoppedShows& test) {
             test.Tap("TestVideo/Close");
             test.WaitUntilGone("TestVideo");
             test.WaitFor("LootboxOpenWindow");
         },
     .paid = [](const Holdings& before, const Holdings& now) { return now.freeChests == before.freeChests - 1; },
     .play = PlayChest},
    {.name = "an opened gate's chest",
     .arrange =
         [](JourneyStoppedShows& test) {
             test.GoToCastle(5);
             JourneyStoppedShows::Break(*CellObject::Find<Gate>()->_destructable);
             for (const auto& castle : CellObject::FindAll<MineContainer>()) {
                 JourneyStoppedShows::Break(*castle->_destructable);
             }
             for (const auto& mine : Mine::All()) mine->Activate();
         },
     .open = [](JourneyStoppedShows& test) { test.Tap("OpenedGateUI"); },
     .pay = [](JourneyStoppedShows& test) { test.Tap("emberfold_gate_pass"); },
     .paid = [](const Holdings& before, const Holdings& now) { return now.openedGates == before.openedGates - 1; },
     .play = PlayChest},
    {.name = "a side castle's chest",
     .arrange =
         [](JourneyStoppedShows& test) {
             test.GoToCastle(5);
             JourneyStoppedShows::Break(*CellObject::Find<MineContainer>()->_destructable);
         },
     .open =
         [](JourneyStoppedShows& test) {
             const auto idle = std::ranges::find_if(Mine::All(), [](const auto& mine) { return !mine->Activated(); });
             Screens::Instance()->SideCastleOpenUIForMine(**idle);
             test.WaitFor("SideCastleOpenUI");
         },
     .pay = [](JourneyStoppedShows& test) { test.Tap("emberfold_raise_banner"); },
     .paid = [](const Holdings& before, const Holdings& now) { return now.activeMines == before.activeMines + 1; },
     .play = PlayChest},
    {.name = "a castle's final chest",
     .arrange = [](JourneyStoppedShows&) { JourneyStoppedShows::Break(*CellObject::Find<GigaGate>()->_destructable); },
     .open = [](JourneyStoppedShows& test) { test.Tap("GigaGateOpenedUI"); },
     .pay = [](JourneyStoppedShows& test) { test.Tap("emberfold_exit_go"); },
     .paid = [](const Holdings& before, const Holdings& now) { return now.castle == before.castle + 1; },
     .play =
         [](JourneyStoppedShows& test) {
             test.WaitFor("GigaGateOpenedClaimWindow");
             test.TapThrough("GigaGateOpenedClaimWindow");
         }},
    {.name = "a chest on the board",
     .arrange =
         [](JourneyStoppedShows& test) {
             test.GoToCastle(4);
             test.Place<UnlockedLootbox>(ContentType::UnlockedLootbox, FreeCellNear(MainMine()->BoardOrigin()))
                 ->Init(LootboxType::Silver);
         },
     .open = [](JourneyStoppedShows&) {},
     .pay = [](JourneyStoppedShows& test) { test.TapCell(CellObject::Find<UnlockedLootbox>()->BoardOrigin()); },
     .paid = [](const Holdings& before, const Holdings& now) { return now.boardChests == before.boardChests - 1; },
     .play = PlayChest},
    {.name = "an hourglass dropped on the bastion",
     .arrange =
         [](JourneyStoppedShows& test) {
             test.GoToCastle(4);
             test.Place(ContentType::TimeSkip, FreeCellNear(MainMine()->BoardOrigin()), 10);
         },
     .open = [](JourneyStoppedShows&) {},
     .pay =
         [](JourneyStoppedShows& test) {
             const auto hourglasses = CellObject::FindAll<TimeskipDrop>();
             const auto placed = std::ranges::find(hourglasses, 10, [](const auto& drop) { return drop->GetLevel(); });
             test.DragCell((*placed)->BoardOrigin(), MainMine()->BoardOrigin());
         },
     .paid = [](const Holdings& before, const Holdings& now) { return now.hourglasses == before.hourglasses - 1; },
     .play =
         [](JourneyStoppedShows& test) {
             test.Tap("TimeskipWindow/emberfold_collect");
             test.WaitUntilGone("TimeskipWindow");
         },
     .gold = true},
};

class JourneyStoppedShowsEach : public JourneyStoppedShows, public testing::WithParamInterface<int> {};

TEST_P(JourneyStoppedShowsEach, AreGrantedOnceWhateverFrameTheGameStopsAt) {
    Prove(kFlows[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Flows, JourneyStoppedShowsEach, testing::Range(0, static_cast<int>(std::size(kFlows))),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name;
                             for (const char c : kFlows[info.param].name) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

} // namespace
