#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

class ProduceButton;

namespace shortage {

/// Its object is the button's.
ProduceButton& Produce(ui::Parent parent);

struct GemButtonParts {
    ui::Button& button;
    ui::Text& price;
};

/// A button that ends in a gem and a price. Named "Buy".
GemButtonParts GemButton(ui::Parent parent, std::string key);

} // namespace shortage
