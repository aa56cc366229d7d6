#pragma once

#include <algorithm>
#include <memory>

namespace engine {

/// The first element whose member equals the value, or null: `FindBy(schemes, &Scheme::id, 601)`.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == std::ranges::end(list) ? nullptr : std::addressof(*found);
}

} // namespace engine
