#include "foundation/objects/object_switcher.h"

void ObjectSwitcher::OnStart() {
    if (!_units.empty()) ShowOnly(_units.front());
}

void ObjectSwitcher::OnUpdate() {
    for (const Unit& unit : _units) {
        if (engine::Input::WasPressed(unit._key)) ShowOnly(unit);
    }
}

void ObjectSwitcher::ShowOnly(const Unit& shown) const {
    // An object may belong to several groups.
    for (const Unit& unit : _units) {
        for (const auto& object : unit._objects) {
            if (object) object->SetActive(std::ranges::count(shown._objects, object) > 0);
        }
    }
}
