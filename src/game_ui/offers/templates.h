#pragma once

#include "kit/kit.h"

namespace offers {

/// The HUD's button for one kind of offer.
void Button(ui::Parent parent, bool temporary);

} // namespace offers
