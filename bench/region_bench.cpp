/*
 * Measures what a large region reply costs: parsing its text alone, decoding it into the game's
 * types, loading it into a running town, and drawing frames of that town. Crowd catches the
 * server's reply to one action, builds a larger region from it once, and sends that in its place
 * from then on. Its constructor already reloads, which is what fills `reply` for the benchmarks
 * that need just the text.
 */
#include <boost/json/parse.hpp>

#include "frames.h"
#include "server/protocol/message.h"
#include "state/region/region_messages.h"
#include "support/town_test.h"

namespace {

using Reply = RegionManager::RegionCompressedResponse;

constexpr int kBuildingsPerChunk = 40, kFarm = 201;
/// Enough for a steady figure, and over before the link's next ping is due.
constexpr int kFrames = 300;

/// A town whose server reports a square of chunks around it, each as built up as a town can be.
class Crowd : public Running<TownTest> {
public:
    // Rounded to a full square: 25 gives a side of 5, while 20 would give 4 and so 16 chunks.
    explicit Crowd(int chunks) : _side(static_cast<int>(std::lround(std::sqrt(chunks)))) {
        server->SetInterference([this](std::string text, standins::LocalServer::Send send) {
            if (text.find("\"getNeighbourChunks\"") == text.npos) return send(std::move(text));
            Json message = Json::Parse(text);
            if (_data.empty()) _data = ToJson(Populate(FromJson<Reply>(message["data"]))).Dump();
            // Spliced in as text, so that the figure is the game's work and not that of copying and writing the reply.
            const std::string mark = Json(kMark).Dump();
            reply = message.Set("data", kMark).Dump();
            // The mark is searched for with its quotes, so that they go too and the data stands
            // there as an object, not as a string.
            reply.replace(reply.find(mark), mark.size(), _data);
            send(reply);
        });
        Reload();
    }

    void Reload() { Await(Service<RegionManager>()->Update()); }

    std::string reply;

private:
    Reply Populate(Reply region) const {
        constexpr int kSchemes[] = {101, 102, 103, 201, 202, 203, 301, 302, 303};
        Building building = _pattern;
        const Vec2i home = building.GetChunkPosition();
        const int middle = region.region.chunkSize / 2;
        // Buildings travel as a table: the field names once, then a row of bare values for each
        // building. The rows must keep the order of the names, and do so because both come from
        // ToJson of the same type.
        Json names = Json::MakeArray(), rows = Json::MakeArray();
        const Json sample = ToJson(building);
        for (const auto& [name, value] : sample.Fields()) names.Append(name);

        // Looked up before the chunks are cleared below, as the owner's id comes from them. An
        // owner of 0 is passed over.
        const int neighbour = std::ranges::find_if(region.chunks, [this](const Chunk& chunk) {
                                  return chunk.ownerId != 0 && chunk.ownerId != PlayerId();
                              })->ownerId;
        region.chunks.clear();
        region.cells.clear();
        for (int index = 0; index < _side * _side; ++index) {
            // Centres the square on home: with a side of 5 the offsets run from -2 to 2, and index
            // 12 is home itself. An even side of 6 runs from -3 to 2.
            const Vec2i chunk = home + Vec2i(index % _side, index / _side) - _side / 2;
            const int owner = chunk == home ? PlayerId() : neighbour;
            region.chunks.push_back({.chunkId = index + 1, .cx = chunk.x, .cy = chunk.y, .ownerId = owner});
            for (int plot = 0; plot < kBuildingsPerChunk; ++plot) {
                // Plots fill rows of seven, starting three cells before the middle. With a
                // chunkSize of 20, plot 0 lies at (7, 7), plot 39 at (11, 12), and plot 24 at (10,
                // 10), the middle, which gets the town hall.
                const Vec2i cell = middle - 3 + Vec2i(plot % 7, plot / 7);
                // Unique across chunks, since a plot stays below kBuildingsPerChunk: the chunk at
                // index 1 starts at 10,040.
                building.buildingId = building.cellId = 10'000 + index * kBuildingsPerChunk + plot;
                building.schemeId = cell == Vec2i(middle) ? kTownhall : kSchemes[plot % std::size(kSchemes)];
                building.ownerId = owner;
                building.chunkId = index + 1;
                std::tie(building.cx, building.cy, building.x, building.y) =
                    std::tuple(chunk.x, chunk.y, cell.x, cell.y);
                region.cells.push_back({building.cellId, index + 1, owner, cell.x, cell.y, 1, building.buildingId, 0});

                Json row = Json::MakeArray();
                const Json record = ToJson(building);
                for (const auto& [name, value] : record.Fields()) row.Append(value);
                rows.Append(std::move(row));
            }
        }
        region.buildings = {names, rows};
        return region;
    }

    int _side;
    // Initialised before the constructor's body runs, so it is ready when the first reload calls
    // Populate.
    Building _pattern = Own(kFarm).value();
    static constexpr std::string_view kMark = "chunks of the crowd";
    std::string _data;
};

void RegionParseFloor(benchmark::State& state) {
    // The town is a temporary that ends with this statement, so no game runs beside the loop.
    const std::string reply = Crowd(25).reply;
    for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(reply));
}

void RegionDecode(benchmark::State& state) {
    const std::string reply = Crowd(25).reply;
    for (auto _ : state) {
        const auto region = Message::Parse(reply).DataAs<Reply>();
        benchmark::DoNotOptimize(region.ComputeBuildPoints());
        benchmark::DoNotOptimize(region.Buildings());
    }
}

void RegionLoad(benchmark::State& state) {
    Crowd game(static_cast<int>(state.range()));
    game.OpenDisplay();
    for (auto _ : state) {
        game.Reload();
        PlayFrame(game);
        // What the game does after the first frame with the new region stays out of the figure.
        state.PauseTiming();
        game.Run(5, 0.1);
        state.ResumeTiming();
    }
}

void RegionFrame(benchmark::State& state) {
    Crowd game(25);
    game.Run(5);
    MeasureFrames(state, game);
}

BENCHMARK(RegionParseFloor);
BENCHMARK(RegionDecode);
BENCHMARK(RegionLoad)->Arg(9)->Arg(36)->Iterations(5);
BENCHMARK(RegionFrame)->Iterations(kFrames);

} // namespace
