/*
 * Turns the loaded catalogs into drop-down items, building a new list on each call.
 */
#include "devtools/quest_editor/widgets/item_sources.h"

namespace Core::Quests::Tools {

namespace {

// A missing table and a table without a catalog count alike: both are logged and give false, so
// callers can read Current() only after true.
bool IsLoaded(const auto& table, std::string_view what) {
    if (table && table->Catalog().Exists()) return true;
    Console::Error(Format("The {0} catalog is not loaded", what));
    return false;
}

} // namespace

DropdownItems ResourcesSource::Resources() const {
    DropdownItems items;
    if (!IsLoaded(_resources, "resource")) return items;
    // Only resources carry a sprite; buildings are listed without one.
    for (const auto& resource : _resources->Catalog().Current())
        items.emplace_back(resource.id, resource.tId, true, (*_icons)[resource.id]);
    return items;
}

DropdownItems BuildingTypesSource::Buildings() const {
    DropdownItems items;
    if (!IsLoaded(_buildings, "building")) return items;
    for (const auto& scheme : _buildings->Catalog().Current()) items.emplace_back(scheme.id, scheme.tId, true);
    return items;
}

} // namespace Core::Quests::Tools
