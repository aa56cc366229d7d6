#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

class AbstractEnergy;
class EnergyAmountSlider;

namespace energy {

/// Adds a bar and "48/60" to a row.
EnergyAmountSlider& Bar(ui::Parent row, float height);
/// A row with a flask, a bar and the time to the next point, which explains itself when tapped.
std::vector<Ref<AbstractEnergy>> Gauge(ui::Parent parent);

} // namespace energy
