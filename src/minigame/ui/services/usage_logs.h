#pragma once

#include "minigame/model/save/override_prefs.h"

namespace Emberfold {

/// Samples the frame rate and reports it, once for each save.
class FPSLog final : public Component {
public:
    struct StatisticInfo {
        /// Needs at least one sample.
        explicit StatisticInfo(const std::vector<int>& rates);

        int Average = 0;
        /// The most frequent rate; of equally frequent ones, the first seen.
        int Fashion = 0;
        /// Reported under this name, but it is the variance.
        float StandardDeviation = 0;
        int Minimum = 0;
        int Maximum = 0;
    };

    /// Seconds before the sample, and its length at 60 frames a second.
    int _lateTime = 10;
    int _coollectTime = 15;

private:
    void OnStart() override;
    Routine Collect();

    OverridePrefs<bool> _collected{"FPSLog_collected"};
};

/// Reports how long each castle took.
class UserOnLevelTimeLog final : public Component {
private:
    void OnStart() override { StartRoutine(Count()); }
    void OnEnable() override;
    void OnDisable() override;
    Routine Count();
    void Report();

    OverridePrefs<int> _logsCount{"UserOnLevelTimeLog_logsCount"};
    OverridePrefs<int64_t> _totalTime{"UserOnLevelTimeLog_totalTime"};
};

/// Reports each minute of the first hour of play, and a summary after a day's absence.
class UserTimeLog final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    OverridePrefs<int> _sessions{"UserTimeLog_sessions"};
    /// Minutes.
    OverridePrefs<int> _playTime{"UserTimeLog_time"};
    OverridePrefs<int64_t> _lastRecieveTime{"UserTimeLog_lastRecieveTime"};
    OverridePrefs<bool> _firstOpen{"UserTimeLog_firsOpen"};
    OverridePrefs<int64_t> _firstOpenTime{"UserTimeLog_firsOpenTime"};
    float _timeSeconds = 0;
};

} // namespace Emberfold
