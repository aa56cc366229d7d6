#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

class OrderWindow;

namespace orders {

/// Adds the goods, the reward and the buttons to a column. What closes the window is left to the caller.
void BuildOrder(OrderWindow& window, ui::Box& column);

} // namespace orders
