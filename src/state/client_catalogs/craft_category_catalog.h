/*
 * Loads the craft category looks from a JSON asset and finds one by its name text or by its enum
 * value. The enum look-up turns the value into text first, so both routes end in the same
 * comparison with an entry's name.
 */
#pragma once

#include "engine/render/sprite.h"
#include "server/records/resource.h"
#include "state/client_catalogs/catalog.h"

namespace Core::Catalogs {

struct CraftCategory : CatalogUnit {
    std::string _name;
    std::string _nameKey;
    engine::Sprite _background;
    engine::Color _color;
    engine::Sprite _craftBackground;
    engine::Sprite _warehouseBackground;
    engine::Color _textColor;
    engine::Sprite _sprite;
    engine::Sprite _warehouserFilterBackgroundSprite;
    JSON_FIELDS(CraftCategory, _name, _nameKey, _background, _color, _craftBackground, _warehouseBackground, _textColor,
                _sprite, _warehouserFilterBackgroundSprite)

    const std::string& Name() const { return _name; }
    // A key as stored, not translated here; Predicate doesn't look at it.
    const std::string& NameKey() const { return _nameKey; }
    const engine::Sprite& Background() const { return _background; }
    // The return type needs its namespace, because inside this struct the plain name means this
    // method. The same holds for Sprite.
    engine::Color Color() const { return _color; }
    const engine::Sprite& CraftBackground() const { return _craftBackground; }
    const engine::Sprite& WarehouseBackground() const { return _warehouseBackground; }
    engine::Color TextColor() const { return _textColor; }
    const engine::Sprite& Sprite() const { return _sprite; }
    const engine::Sprite& WarehouserFilterBackgroundSprite() const { return _warehouserFilterBackgroundSprite; }
};
using ICraftCategory = const CraftCategory;

/// The look of each craft category, by its text or its value.
class CraftCategoryCatalog final : public Catalog<CraftCategory, std::string> {
public:
    CraftCategoryCatalog() : Catalog("catalogs/craft_categories.json") {}

    using Catalog::operator[];
    const CraftCategory& operator[](std::optional<CraftCategoryEnum> category) const {
        return Get(category ? CraftCategoryEnumExtensions::GetString(*category) : "");
    }

private:
    // The match is exact, so letter case counts and the entry's name must equal what GetString
    // gives for the enum value.
    bool Predicate(const CraftCategory& unit, const std::string& key) const override { return unit.Name() == key; }
};

} // namespace Core::Catalogs

using Core::Catalogs::CraftCategoryCatalog, Core::Catalogs::ICraftCategory;
