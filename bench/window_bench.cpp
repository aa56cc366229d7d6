#include <functional>

#include "frames.h"
#include "game_ui/market/market_window.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/store/store_window.h"
#include "state/region/region_manager.h"
#include "support/emberfold_test.h"
#include "support/town_test.h"
#include "windows/building_info/craft_building_info_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/producers/resource_window.h"

namespace {

constexpr int kIterations = 20, kChair = 12, kFarm = 201;

/// Opens the window and draws the frame that shows it, closing it again untimed. One opening comes first, so that the
/// window's glyphs are in the font's atlas and the figure is that of every later opening.
void TimeOpening(benchmark::State& state, JourneyTest& game, const std::function<void()>& open,
                 const std::function<void()>& close) {
    game.OpenDisplay();
    const auto closeAndSettle = [&] {
        close();
        game.Run(0.6, 0.1);
        PlayFrame(game);
    };
    open();
    PlayFrame(game);
    closeAndSettle();
    for (auto _ : state) {
        open();
        PlayFrame(game);
        state.PauseTiming();
        closeAndSettle();
        state.ResumeTiming();
    }
}

class Town : public Running<TownTest> {
public:
    std::shared_ptr<WindowsManager> Windows() const { return Service<WindowsManager>(); }
    UnitPtr<Building> Unit(int schemeId) const {
        const int id = Own(schemeId).value().buildingId;
        return Service<RegionManager>()->Buildings().Find([=](const Building& b) { return b.buildingId == id; });
    }
};

/// A castle halfway through, with most of Emberfold's pieces on its board.
class Castle : public Running<EmberfoldTest> {
public:
    Castle() {
        StartEmberfold();
        GoToCastle(5);
    }
};

template <class T>
void AddTownWindow(const std::string& name, void (*init)(Town&, T&)) {
    benchmark::RegisterBenchmark(("WindowOpen/" + name).c_str(), [init](benchmark::State& state) {
        Town game;
        TimeOpening(
            state, game, [&] { init(game, *game.Windows()->Spawn<T>()); }, [&] { game.Windows()->DestroyIfOpen<T>(); });
    })->Iterations(kIterations);
}

template <class T>
void AddEmberfoldWindow(const std::string& name, void (*init)(Castle&, T&)) {
    benchmark::RegisterBenchmark(("WindowOpen/" + name).c_str(), [init](benchmark::State& state) {
        Castle game;
        TimeOpening(
            state, game, [&] { init(game, *Emberfold::UI::Window::Spawn<T>()); },
            [] { Emberfold::UI::Window::DestroyIfOpen<T>(); });
    })->Iterations(kIterations);
}

template <class Game, class T>
void Plain(Game&, T&) {}

/// The heaviest of both games' windows, out of all that open without a tap, with the market for comparison.
const bool kRegistered = [] {
    AddTownWindow<MarketWindow>("Market", [](Town&, MarketWindow& window) { window.Init(); });
    AddTownWindow<CraftBuildingInfoWindow>(
        "CraftBuildingInfo", [](Town& game, CraftBuildingInfoWindow& window) { window.Init(game.Unit(kFarm)); });
    AddTownWindow<ResourceWindow>("Resource", [](Town&, ResourceWindow& window) { window.Init(kChair); });
    AddEmberfoldWindow<Emberfold::StoreWindow>("EmberfoldStore", Plain);
    AddEmberfoldWindow<Emberfold::CardsUI>("EmberfoldCards", Plain);
    return true;
}();

} // namespace
