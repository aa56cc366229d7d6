#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "server/records/resource.h"

/// A recipe that a new level has opened.
class RecipeOpenUnit : public Component {
public:
    Ref<ui::Text> _name;
    Ref<ui::Image> _icon, _background;

    void Init(const Craft::Recipe& recipe);
};
