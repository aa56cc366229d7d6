/*
 * Turns a building into a platform with small buildings on it. OnIniting picks a basement by the
 * platform index computed from the building, and hands it the computed ids, which the basement
 * matches with its places by position. The size of a place selects a catalog category, and the id
 * selects the entry within it. An unknown id is reported and, where possible, replaced by another
 * entry.
 */
#include "region_view/buildings/generated_building_gfx.h"

#include "foundation/objects/object_extentions.h"

using Entry = InnerBuildingsCatalog::Entry;

const Entry* InnerBuildingsCatalog::Category::Find(int id) const {
    for (size_t slot = 0; slot < _buildings.size(); ++slot) {
        if (!_buildings[slot].model) {
            Console::Warn(Format("Empty building #{0} in {1} size", slot, _size));
        } else if (_buildings[slot].id == id) {
            return &_buildings[slot];
        }
    }
    return nullptr;
}

const Entry* InnerBuildingsCatalog::Category::Get(int id) const {
    if (const Entry* found = Find(id)) return found;
    Console::Warn(Format("There is no id {0} in {1}", id, _size));
    // With ids 4 and 7 in the slots, asking for 5 gives 4. Only the first slot is tried, so when
    // it is empty the result is null even if later ones are filled.
    return !_buildings.empty() && _buildings.front().model ? &_buildings.front() : nullptr;
}

std::vector<int> InnerBuildingsCatalog::Category::GetBuildingsIds() const {
    std::vector<int> ids;
    for (const Entry& entry : _buildings) {
        if (entry.model) ids.push_back(entry.id);
    }
    return ids;
}

// The pointer leads into _categories, so it holds only until that list changes.
const InnerBuildingsCatalog::Category* InnerBuildingsCatalog::CategoryOf(InnerBuildingSize size) const {
    const auto found = std::ranges::find(_categories, size, &Category::_size);
    return found == _categories.end() ? nullptr : &*found;
}

std::vector<Entry> InnerBuildingsCatalog::GetCollection(InnerBuildingSize size) const {
    // Works on a copy, so that dropping the empty slots leaves the catalog as it is.
    std::vector<Entry> entries = CategoryOf(size) ? CategoryOf(size)->_buildings : std::vector<Entry>();
    std::erase_if(entries, [](const Entry& entry) { return !entry.model; });
    return entries;
}

// Three slots of which one is empty give 3 here, but two entries from GetCollection.
size_t InnerBuildingsCatalog::GetCollectionLength(InnerBuildingSize size) const {
    return CategoryOf(size) ? CategoryOf(size)->_buildings.size() : 0;
}

const Entry* InnerBuildingsCatalog::Get(InnerBuildingSize size, int id) const {
    if (const Category* category = CategoryOf(size)) return category->Get(id);
    Console::Error(Format("There is no category of {0} inner buildings", size));
    return nullptr;
}

const Entry* InnerBuildingsCatalog::Get(int id) const {
    for (const Category& category : _categories) {
        if (const Entry* found = category.Find(id)) return found;
    }
    // No category has the id, so the first one is searched again, this time with its fallback.
    // Without categories, Small serves only to report the error and return null.
    return Get(_categories.empty() ? InnerBuildingSize::Small : _categories.front()._size, id);
}

void Basement::Init(const std::vector<int>& indexes) {
    Clear();
    for (size_t i = 0; i < std::min(indexes.size(), _origins.size()); ++i) {
        const Entry* entry = _catalog->Get(_origins[i].Size, indexes[i]);
        const TransformLocation place = _origins[i].Location();
        // A missing entry leaves its place bare; the places after it still get their own ids.
        if (entry) _spawnedBuildings.push_back(entry->model.Instantiate(place.Position, place.Rotation, &Node()));
    }
}

void Basement::Clear() {
    ComponentListExtentions::DestroyAll(_spawnedBuildings);
}

const Template<Basement>& GeneratedBuildingGfx::GetBasement(int index) const {
    const auto found = std::ranges::find(_baseTemplates, index, &Platform::Id);
    if (found != _baseTemplates.end()) return found->basement;
    Console::Error(Format("There is no {0} in baseTemplates", index));
    // The first platform stands in for an unknown index, and `at` throws when there are no
    // platforms.
    return _baseTemplates.at(0).basement;
}

void GeneratedBuildingGfx::OnIniting(const Building& building) {
    ObjectExtentions::TryDestroySceneObject(_current);
    // The offset is added to the position as it is, so the object's rotation does not turn it.
    _current = GetBasement(building.ComputePlatformIndex())
                   .Instantiate(Node().Position() + _spawnOffset, Node().Rotation(), &Node());
    _current->Init(building.ComputeInnerBuildingsIndexes());
}
