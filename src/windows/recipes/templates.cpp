/*
 * Builds the widgets that show recipes: plates for a product, two kinds of ingredient row and the
 * card of an opened recipe. The ingredient rows have a fixed number of units, made in advance;
 * ResourceGroupInnerUnits::Init later fills as many as the recipe needs and hides the rest.
 */
#include "windows/recipes/templates.h"

#include "kit/kit.h"
#include "windows/recipes/recipe_open_unit.h"

namespace recipes {
namespace {

namespace palette = kit::palette;

// A recipe with a fifth ingredient would have no unit to show it.
constexpr int kMostIngredients = 4;

void BuildIngredient(ResouceGroupInnerUnit& unit, float side) {
    auto& icon = kit::Icon(unit, {}, side);
    unit._image = icon;
    // A child of the icon, so it stays at its corner whatever the side.
    unit._statusMarker = kit::Disc(icon, palette::kMuted, 22).Pin(kit::anchor::kBottomRight, {4, -2});
    unit._activeColor = palette::kConfirm;
    unit._notEnoughColor = palette::kDanger;
}

} // namespace

PlateParts Plate(ui::Parent parent, float side) {
    auto& box = kit::Stack(parent).Size(side);
    // Braces evaluate from left to right, so the picture is added before the icon and lies beneath
    // it. A side of 100 gives an icon of 72.
    return {box, kit::Picture(box).Fill(), kit::Icon(box, {}, side * 0.72f)};
}

PlateParts ColorPlate(ui::Parent parent, float side) {
    auto& box = kit::Stack(parent).Size(side);
    auto& disc = kit::Disc(box, palette::kMuted, side);
    // Fades the disc alone. The icon is added to the box and not to the disc, so it stays fully
    // opaque.
    disc.SetGroupAlpha(0.3f);
    return {box, disc, kit::Icon(box, {}, side * 0.68f)};
}

ResourceGroupInnerUnits Dots(ui::Parent row) {
    ResourceGroupInnerUnits units;
    for (int i = 0; i < kMostIngredients; ++i) {
        // The plain unit gets neither text nor button here, and its Init then skips the click
        // listener.
        auto& unit = kit::Stack(row).Node().Add<ResouceGroupInnerUnit>();
        BuildIngredient(unit, 48);
        units._innerUnits.emplace_back(unit);
    }
    return units;
}

ResourceGroupInnerUnits Ingredients(ui::Parent row) {
    ResourceGroupInnerUnits units;
    for (int i = 0; i < kMostIngredients; ++i) {
        auto& column = kit::Column(row, 4).MinSize(kit::kTouchSize, 0).Shrink();
        // The component sits on the column, so hiding a unit hides its icon, text and hit area
        // together.
        auto& unit = column.Node().Add<ResouceGroupInnerTextUnit>();
        BuildIngredient(unit, kit::kIcon);
        unit._amount = kit::Label(column);
        unit._button = kit::HitArea(column).Named("Ingredient");
        kit::AddClick(*unit._button);
        units._innerUnits.emplace_back(unit);
    }
    return units;
}

void BuildOpened(RecipeOpenUnit& unit) {
    auto& card = kit::Card(unit).MinSize(220, 0);
    const auto plate = Plate(card, 150);
    unit._background = plate.background;
    unit._icon = plate.icon;
    unit._name = kit::Label(card);
}

} // namespace recipes
