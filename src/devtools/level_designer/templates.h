#pragma once

namespace Emberfold {

/// A board on which time stands still, the tools that edit it, and a level catalog that writes to its files.
void BuildLevelDesignerScene();

} // namespace Emberfold
