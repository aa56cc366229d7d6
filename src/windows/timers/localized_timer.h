#pragma once

#include "foundation/widgets/localized_text_args.h"
#include "windows/timers/timer.h"

/// Puts its numbers into a translated pattern.
class LocalizedTimer : public Timer {
public:
    Ref<LocalizedTextArgs> _args;

private:
    void OnTimeChanged(std::span<const std::string> numbers) override {
        _args->SetArgs(std::vector(numbers.begin(), numbers.end()));
    }
};
