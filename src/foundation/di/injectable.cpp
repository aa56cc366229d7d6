#include "foundation/di/injectable.h"

#include <vector>

namespace DI {
namespace {

/// Not a Global: it describes classes, which outlast a run.
std::vector<MarkedMember>& Members() {
    static std::vector<MarkedMember> members;
    return members;
}

} // namespace

Mark ListMember(MarkedMember member) {
    Members().push_back(member);
    return {};
}

std::span<const MarkedMember> ListedMembers() {
    return Members();
}

} // namespace DI
