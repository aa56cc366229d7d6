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
    const bool namesRepeat = std::set(names.begin(), names.end()).size() != names.size();

    std::vector<Building> converted;
    for (const Json& row : buildings[1].Items()) {
        if (namesRepeat || row.Items().size() != names.size()) {
            throw InvalidOperationError("Cannot convert JArray to Building, fields difference");
        }
        Json::Members fields;
        for (size_t column = 0; column < names.size(); ++column)
            fields.emplace_back(names[column], row.Items()[column]);
        converted.push_back(FromJson<Building>(Json::MakeObject(std::move(fields))));
    }
    return converted;
}
