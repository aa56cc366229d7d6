#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace DI {

/// On the object being injected, narrows injection to exactly the listed components.
class BackedInjection : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> _components;

    const std::vector<engine::Ref<engine::Component>>& Components() const { return _components; }
};

} // namespace DI
