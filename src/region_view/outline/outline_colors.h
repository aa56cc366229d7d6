#pragma once

#include "engine/prelude.h"
#include "foundation/utility/math_extentions.h"
#include "server/records/user.h"

/// The colour of each owner's land. Ids cycle through the palette.
struct OutlineColors {
    std::vector<Color> _colors;

    Color operator[](const User& user) const {
        return _colors.at(MathExtentions::Looped(user.userId, static_cast<int>(_colors.size())));
    }
};
