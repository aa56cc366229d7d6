/*
 * Turns the buildings of a region into a picture with one pixel per cell, coloured by owner.
 * SaveRegionImage drives the work: it takes the buildings from the preferences, or has
 * FetchBuildings request them in batches and stores the result, then passes them to
 * DrawRegionImage and writes a PNG.
 */
#include "devtools/debug_menu/pages/region_image.h"

#include <numeric>
#include "engine/platform/device.h"
#include "foundation/storage/cashed_prefs.h"
#include "foundation/timing/time_utils.h"
#include "state/region/region_manager.h"

namespace DebugMenu {

namespace {

constexpr int kChunksPerRequest = 50;

std::string Describe(const engine::Bounds& bounds) {
    const auto text = [](Vec3 v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); };
    return Format("Resolution: {0}, Min: {1}, Max: {2}", text(bounds.Size()), text(bounds.min), text(bounds.max));
}

Task<std::vector<Building>> FetchBuildings(std::shared_ptr<RegionManager> region, int regionId, int lastChunkId) {
    std::vector<Building> all;
    std::vector<int> ids(kChunksPerRequest);
    // Ids count from 1 and each request carries a full batch, so the last may run past the end:
    // for 120 chunks the batches are 1-50, 51-100 and 101-150.
    for (int first = 1; first <= lastChunkId; first += kChunksPerRequest) {
        std::iota(ids.begin(), ids.end(), first);
        const auto found = co_await region->GetSpecificChunks(regionId, ids);
        all.insert(all.end(), found.second.begin(), found.second.end());
    }
    co_return all;
}

} // namespace

engine::Color32 ComputeColor(int ownerId) {
    // Seeding with the owner's id makes the colour repeatable. The braces below evaluate the three
    // calls from left to right, so the channels keep their order too.
    Random random(ownerId);
    const auto channel = [&] { return static_cast<uint8_t>(random.Range(0, 256)); };
    return {channel(), channel(), channel()};
}

engine::Bitmap DrawRegionImage(const std::vector<Building>& buildings, int chunkSize) {
    const auto pointOf = [&](const Building& building) { return Vec3(building.GetAbsolutePosition(chunkSize), 0); };
    // Starts from a real building, because starting at the origin would stretch the picture to
    // reach it. Without buildings the origin serves, and the image is a single pixel.
    auto bounds = engine::Bounds::Around(buildings.empty() ? Vec3(0) : pointOf(buildings.back()), Vec3(0));
    Console::Info(Describe(bounds));
    for (const Building& building : buildings) bounds.Encapsulate(pointOf(building));

    std::unordered_map<Vec2i, int> owners;
    for (const Building& building : buildings)
        owners.try_emplace(Vec2i(pointOf(building) - bounds.min), building.ownerId);
    Console::Info(Format("Buildings: {0}, {1}", owners.size(), Describe(bounds)));

    // Both edges are included: cells 3 to 7 span 4 but need 5 pixels.
    engine::Bitmap image(Vec2i(bounds.Size()) + 1, engine::Color32());
    for (const auto& [cell, ownerId] : owners) image.At(cell.x, cell.y) = ComputeColor(ownerId);
    image.FlipVertically();
    return image;
}

// The manager is taken by value so that the coroutine keeps it alive while it waits for the
// requests.
Task<> SaveRegionImage(std::shared_ptr<RegionManager> region, int regionId) {
    const std::vector<Chunk> chunks = region->Chunks().Values();
    // Finding the highest chunk id below needs at least one chunk.
    if (chunks.empty()) co_return;
    const int chunkSize = region->Info().Current().chunkSize;

    CashedPrefs<std::optional<std::vector<Building>>> stored("serverImageBuildings");
    if (!stored.Value())
        stored.SetValue(
            co_await FetchBuildings(region, regionId, std::ranges::max(chunks, {}, &Chunk::chunkId).chunkId));

    const auto path = engine::Device::DataFolder() / Format("map_{0}.png", TimeUtils::UnixNow());
    DrawRegionImage(*stored.Value(), chunkSize).SavePng(path);
    Console::Info(path.string());
}

} // namespace DebugMenu
