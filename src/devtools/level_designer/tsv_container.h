#pragma once

#include "engine/core/assets.h"

namespace Emberfold {

/// A data asset that holds one table's text.
struct TsvContainer {
    /// A path below assets/.
    std::string _textAsset;
    JSON_FIELDS(TsvContainer, _textAsset)

    /// What the "Test/TsvContainer" entry does: writes an empty one below assets/, beside those made before, and gives
    /// its path.
    static std::filesystem::path Create();
};

} // namespace Emberfold
