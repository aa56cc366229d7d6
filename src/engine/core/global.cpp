#include "engine/core/global.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

void OnRunEnd(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseGlobals() {
    // A destructor may bring another global back, so the list is read afresh each time.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

} // namespace engine::detail
