/*
 * Turns the number rows and the name-and-rows table of a region reply into cell and building
 * records.
 */
#include "state/region/region_messages.h"

std::vector<BuildCell> RegionManager::Region::ComputeBuildPoints() const {
    std::vector<BuildCell> points;
    points.reserve(cells.size());
    for (const auto& cell : cells) points.push_back(BuildCell::From(cell, chunks));
    return points;
}

std::vector<Building> RegionManager::RegionCompressedResponse::Buildings() const {
    if (buildings.size() != 2) return {};
    const auto names = FromJson<std::vector<std::string>>(buildings[0]);
    // A set drops duplicates, so three names with one repeated leave 2 against 3.
    const bool namesRepeat = std::set(names.begin(), names.end()).size() != names.size();

    const engine::JsonRows<Building> columns(names);
    std::vector<Building> converted;
    converted.reserve(buildings[1].Items().size());
    for (const Json& row : buildings[1].Items()) {
        // Tested for each row, so a table with repeated names but no rows gives an empty list
        // instead of throwing.
        if (namesRepeat || row.Items().size() != names.size()) {
            throw InvalidOperationError("Cannot convert JArray to Building, fields difference");
        }
        converted.push_back(columns.Read(row.Items()));
    }
    return converted;
}
