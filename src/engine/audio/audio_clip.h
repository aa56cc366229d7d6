#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A mono sound of known length. Its samples are made only when a device is about to play it.
class AudioClip {
public:
    static constexpr int kSampleRate = 22'050;
    /// Gives samples from -1 to 1.
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, float seconds, Renderer render)
        : _name(std::move(name)), _seconds(seconds), _render(std::move(render)) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _seconds; }
    std::vector<float> Render() const { return _render(); }

private:
    std::string _name;
    float _seconds;
    Renderer _render;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
