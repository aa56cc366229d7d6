#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "windows/recipes/ingredient_units.h"

class RecipeOpenUnit;

namespace recipes {

/// The most recipes that a building has.
constexpr int kMostRecipes = 6;

struct PlateParts {
    ui::Box& box;
    ui::Image& background;
    ui::Image& icon;
};

/// A resource's icon on its category's picture.
PlateParts Plate(ui::Parent parent, float side);
/// The same on a disc that takes the category's colour.
PlateParts ColorPlate(ui::Parent parent, float side);
/// Adds small icons with a dot each to a row.
ResourceGroupInnerUnits Dots(ui::Parent row);
/// Adds icons with "stored/needed" to a row. Each is a button named "Ingredient".
ResourceGroupInnerUnits Ingredients(ui::Parent row);
void BuildOpened(RecipeOpenUnit& unit);

} // namespace recipes
