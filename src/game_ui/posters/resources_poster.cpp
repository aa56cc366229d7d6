/*
 * Decorates posters with resource icons. Construct passes the catalogue to Init if it is already
 * there, and OnStart then draws from what Init kept. With no catalogue by then, the lists stay
 * empty and the pictures are left alone.
 */
#include "game_ui/posters/resources_poster.h"

#include "game_ui/posters/posters_window.h"

void ResourcesPoster::Construct(std::shared_ptr<Core::Managers::Resources> resources) {
    if (resources->Catalog().Exists()) Init(resources->Catalog().Current());
}

void RandomPoster::Init(const std::vector<Resource>& resources) {
    _resourceIds.clear();
    for (const Resource& resource : resources) _resourceIds.push_back(resource.icon);
}

void RandomPoster::OnStart() {
    // At least as many ids as icons are needed, or the search for an unused one below would never
    // end.
    if (_resourceIds.size() < _icons.size()) return;
    std::vector<bool> used(_resourceIds.size());
    for (const auto& image : _icons) {
        // A taken index moves on to the next free one and wraps round: of four ids with 2 and 3
        // used, a draw of 2 ends at 0.
        auto index = static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(used.size())));
        while (used[index]) index = (index + 1) % used.size();
        used[index] = true;
        image->SetSprite(Global<ResourceIcons>()[_resourceIds[index]]);
    }
}

void CraftPosterIngredient::Init(const std::string& icon, float amount) {
    _icon->SetSprite(Global<ResourceIcons>()[icon]);
    // An amount of 2.6 shows the object at index 2 + 1 = 3, and a negative one shows index 0. Past
    // the end of the list, all are hidden.
    const int shown = std::max(RoundToInt(amount), 0);
    for (int number = 0; const auto& object : _numbers) {
        if (object) object->SetActive(number == shown);
        ++number;
    }
}

void CraftPoster::Init(const std::vector<Resource>& resources) {
    _data.clear();
    for (const Resource& resource : resources) {
        // Recipes with fewer needs than slots are left out, so OnStart can index every slot
        // unchecked.
        if (!resource.craft || resource.craft->reqs.size() < _ingredients.size()) continue;
        Unit& unit = _data.emplace_back(resource.icon);
        for (const ResourceAmount& need : resource.craft->reqs) {
            const auto source = std::ranges::find(resources, need.resource, &Resource::tId);
            // An unknown resource still takes its place, with no icon name, so the needs after it
            // keep their slots.
            unit.Ingredients.push_back({source == resources.end() ? "" : source->icon, need.count});
        }
    }
}

void CraftPoster::OnStart() {
    const auto picked = PickUnlikeLastTime("posterResourceIndex", _data.size());
    if (!picked) return;
    const Unit& unit = _data.at(static_cast<size_t>(*picked));
    _result->SetSprite(Global<ResourceIcons>()[unit.Result]);
    for (size_t slot = 0; slot < _ingredients.size(); ++slot) {
        _ingredients[slot]->Init(unit.Ingredients[slot].Icon, unit.Ingredients[slot].Amount);
    }
}
