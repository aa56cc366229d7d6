#pragma once

#include <memory>

#include "engine/core/object.h"

namespace engine {

/// While one exists, the run's audio sources are heard. Make it after the Runtime. Where the machine has no sound
/// device it stays silent.
class AudioDevice final : public Object {
public:
    AudioDevice();
    ~AudioDevice() override;

    bool IsOpen() const { return _output != nullptr; }
    /// How many sources hold a channel of the device.
    int SoundingCount() const;

private:
    class Output;
    std::unique_ptr<Output> _output;
};

} // namespace engine
