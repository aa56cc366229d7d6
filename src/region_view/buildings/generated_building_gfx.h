#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/objects/transform_location.h"
#include "region_view/buildings/building_gfx.h"

BOOST_DEFINE_ENUM_CLASS(InnerBuildingSize, Small, Medium, Big)

/// The small buildings that stand on a platform, by size and id.
struct InnerBuildingsCatalog {
    struct Entry {
        int id = 0;
        /// Empty for an empty slot.
        Template<engine::MeshRenderer> model;
    };

    struct Category {
        InnerBuildingSize _size{};
        std::vector<Entry> _buildings;

        /// Null without this id. Empty slots are reported as they are passed.
        const Entry* Find(int id) const;
        /// Falls back to the first slot; null when that is empty too.
        const Entry* Get(int id) const;
        /// Of the slots that are not empty.
        std::vector<int> GetBuildingsIds() const;
    };

    /// A category as it is exported.
    struct Family {
        std::string name;
        std::vector<int> buildings;
        JSON_FIELDS(Family, name, buildings)
    };

    std::vector<Category> _categories;

    /// Null, and reported, when there is nothing to give.
    const Entry* Get(InnerBuildingSize size, int id) const;
    /// From the first category that has the id.
    const Entry* Get(int id) const;
    /// The slots of a size: those that are filled, and how many there are in all.
    std::vector<Entry> GetCollection(InnerBuildingSize size) const;
    size_t GetCollectionLength(InnerBuildingSize size) const;

private:
    const Category* CategoryOf(InnerBuildingSize size) const;
};

/// A platform with places for inner buildings.
class Basement : public Component {
public:
    struct Origin {
        InnerBuildingSize Size{};
        Ref<SceneObject> _origin;

        TransformLocation Location() const { return *_origin; }
    };

    /// A platform as it is exported.
    struct Data {
        struct Place {
            std::string family;
            std::vector<float> offset;
            JSON_FIELDS(Place, family, offset)
        };

        int id = 0;
        std::string image;
        std::vector<Place> origins;
        JSON_FIELDS(Data, id, image, origins)
    };

    std::shared_ptr<const InnerBuildingsCatalog> _catalog;
    std::vector<Origin> _origins;

    /// One id for each place; whichever list is longer is cut short.
    void Init(const std::vector<int>& indexes);
    void Clear();

private:
    std::vector<Ref<engine::MeshRenderer>> _spawnedBuildings;
};

/// Graphics that are put together from the building's code: a platform, and the inner buildings on it.
class GeneratedBuildingGfx : public BuildingGfx {
public:
    struct Platform {
        int Id = 0;
        Template<Basement> basement;
    };

    std::vector<Platform> _baseTemplates;
    Vec3 _spawnOffset;

private:
    void OnIniting(const Building& building) override;
    const Template<Basement>& GetBasement(int index) const;

    Ref<Basement> _current;
};
