/*
 * Derives the charges from the time since one saved moment, and spends one by moving that moment
 * forward.
 */
#include "minigame/model/common/external_doser.h"

#include "minigame/model/common/time_alt.h"

namespace Emberfold {

int ExternalDoser::GetValue() const {
    return static_cast<int>(std::clamp<int64_t>(Elapsed() / _stepDuration, 0, _max));
}

void ExternalDoser::Substract() {
    const int value = GetValue();
    const int64_t progress = value < _max ? Elapsed() % _stepDuration : 0;
    // With steps of 1,000, 2,300 elapsed becomes 1,300: 2 charges become 1, and 300 stays.
    _lastSubstractTime.SetValue(TimeAlt::Time() - progress - _stepDuration * (value - 1));
}

int64_t ExternalDoser::Elapsed() const {
    return (BigInteger(TimeAlt::Time()) - _lastSubstractTime.Value()).ToInt64();
}

} // namespace Emberfold
