/*
 * Once a frame, every live source's current Playback is compared with the OpenAL channels already
 * open. A new Playback gets a channel and starts from the beginning, a known one has its settings
 * refreshed, and one that no source holds any more loses its channel. Clips are rendered into
 * buffers on first use and shared between channels. The Playback pointer is the key throughout, so
 * playing a source again opens a new channel and drops the old one in the same update.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

/// Mirrors the playing sources onto OpenAL's once a frame.
class AudioDevice::Output {
public:
    static std::unique_ptr<Output> Open() {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_unique<Output>(device, context);
    }

    Output(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        // Apply works out the fading itself, so OpenAL's own attenuation is turned off and a
        // position carries direction only.
        alDistanceModel(AL_NONE);
    }

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and the
    // context has to go before its device can close.
    ~Output() {
        for (const auto& [playback, channel] : _channels) alDeleteSources(1, &channel.id);
        for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    int ChannelCount() const { return static_cast<int>(_channels.size()); }

    void Update() {
        const auto listener = AudioListener::Current();
        LiveSet<AudioSource>::ForEach([&](const AudioSource& source) {
            const auto& playback = source.CurrentPlayback();
            auto found = _channels.find(playback);
            if (found == _channels.end()) {
                if (source.IsPlaying()) Begin(source, listener);
            } else {
                // Also once the clock calls it finished: the device runs slightly behind and plays the tail.
                found->second.wanted = true;
                // Volume, group, position and looping may change while the sound plays, so they
                // are sent again each frame.
                Apply(source, listener, found->second.id);
            }
        });
        ReleaseUnused();
    }

private:
    struct Channel {
        ALuint id;
        bool wanted = true;
    };

    void Begin(const AudioSource& source, const Ref<AudioListener>& listener) {
        const auto& playback = source.CurrentPlayback();
        ALuint id = 0;
        alGenSources(1, &id);
        // OpenAL had no source to give. No channel is recorded, so the next update tries again
        // while the source is still playing.
        if (id == 0) return;
        _channels.emplace(playback, Channel{id});
        alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(playback->clip)));
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(id, AL_PITCH, playback->pitch);
        Apply(source, listener, id);
        alSourcePlay(id);
    }

    static void Apply(const AudioSource& source, const Ref<AudioListener>& listener, ALuint id) {
        float gain = std::max(source._volume, 0.f) * AudioMixer::Gain(source._mixerGroup);
        float side = 0;
        if (listener && source._spatialBlend > 0) {
            const Vec3 offset = source.Node().Position() - listener->Node().Position();
            // At distance 40 with a minimum of 20 this is 0.5, and a blend of 0.5 then gives a
            // gain factor of 0.75. The small constant avoids 0 / 0 when distance and minimum are
            // both zero.
            const float nearness = source._minDistance / std::max({glm::length(offset), source._minDistance, 1e-3f});
            gain *= Lerp(1.f, nearness, source._spatialBlend);
            side = glm::dot(Normalized(offset), listener->Node().Right()) * Clamp01(source._spatialBlend);
        }
        alSourcef(id, AL_GAIN, gain);
        // A point on the unit circle before the listener, who faces negative z: side 0.6 gives
        // (0.6, 0, -0.8), and 0 is straight ahead.
        alSource3f(id, AL_POSITION, side, 0, -std::sqrt(Clamp01(1 - side * side)));
        alSourcei(id, AL_LOOPING, source._loop);
    }

    ALuint BufferOf(const ClipPtr& clip) {
        const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
        if (isNew) {
            std::vector<int16_t> samples;
            for (const float sample : clip->Render()) samples.push_back(TruncateToInt<int16_t>(sample * INT16_MAX));
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::kSampleRate);
        }
        return entry->second;
    }

    void ReleaseUnused() {
        for (auto entry = _channels.begin(); entry != _channels.end();) {
            // Clears the mark for the next frame while testing it. A channel opened in this update
            // survives because it starts out wanted.
            if (std::exchange(entry->second.wanted, false)) {
                ++entry;
            } else {
                alDeleteSources(1, &entry->second.id);
                entry = _channels.erase(entry);
            }
        }
        // Runs after the channels are released, since their playbacks hold clips too. A count of 1
        // means that only this map still knows the clip.
        std::erase_if(_buffers, [](const auto& entry) {
            const bool forgotten = entry.first.use_count() == 1;
            if (forgotten) alDeleteBuffers(1, &entry.second);
            return forgotten;
        });
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::shared_ptr<const AudioSource::Playback>, Channel> _channels;
    std::map<ClipPtr, ALuint> _buffers;
};

AudioDevice::AudioDevice() : _output(Output::Open()) {
    if (!_output) {
        Console::Info("There is no sound device; the game stays silent");
        return;
    }
    Runtime::EachFrame(Runtime::Phase::Animation, this, [this] { _output->Update(); });
}

// Defined here because destroying the unique_ptr needs the complete Output.
AudioDevice::~AudioDevice() = default;

int AudioDevice::SoundingCount() const {
    return _output ? _output->ChannelCount() : 0;
}

} // namespace engine
