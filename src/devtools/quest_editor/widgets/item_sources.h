/*
 * Declares where the editor's drop-downs and panels get their items from, and the two sources that
 * read catalogs. Users hold the interfaces, and the container supplies the objects behind them.
 */
#pragma once

#include "devtools/quest_editor/widgets/dropdown_items.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/quests/model/quest_template.h"

namespace Core::Quests::Tools {

class IResourcesSource {
public:
    virtual ~IResourcesSource() = default;
    // Returns a list of its own by value, so a caller may keep or change it. RewardDisplay asks
    // again for every row it adds, so a catalog that loads later shows up in new rows.
    virtual DropdownItems Resources() const = 0;
};

class IBuildingTypesSource {
public:
    virtual ~IBuildingTypesSource() = default;
    virtual DropdownItems Buildings() const = 0;
};

class IEditorQuestsSource {
public:
    virtual ~IEditorQuestsSource() = default;
    /// The templates of the version on show.
    virtual std::vector<QuestTemplate> Quests() const = 0;
};

// Both log a catalog that has not loaded, and then list nothing.

class ResourcesSource final : public IResourcesSource {
public:
    // The table may be null, which counts as not loaded, but the icons must be set whenever the
    // catalog has entries.
    ResourcesSource(std::shared_ptr<Managers::Resources> resources, std::shared_ptr<ResourceIcons> icons)
        : _resources(std::move(resources)), _icons(std::move(icons)) {}

    DropdownItems Resources() const override;

private:
    std::shared_ptr<Managers::Resources> _resources;
    std::shared_ptr<ResourceIcons> _icons;
};

class BuildingTypesSource final : public IBuildingTypesSource {
public:
    explicit BuildingTypesSource(std::shared_ptr<Managers::Buildings> buildings) : _buildings(std::move(buildings)) {}

    DropdownItems Buildings() const override;

private:
    std::shared_ptr<Managers::Buildings> _buildings;
};

} // namespace Core::Quests::Tools
