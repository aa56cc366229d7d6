#pragma once

#include "foundation/storage/prefs_data.h"

// The player's settings. Start-up registers one of each.
namespace Common::Settings {

/// Whether the quality preset follows the frame rate.
struct GraphicsAdaptiveAutoData : PrefsData<bool> {
    GraphicsAdaptiveAutoData() : PrefsData("GraphicsAdaptiveAutoData", true) {}
};

/// The quality preset.
struct GraphicsData : PrefsData<int> {
    GraphicsData() : PrefsData("GraphicsSettings", 4) {}
    int Validate(int preset) const override { return std::max(preset, 0); }
};

/// Starts as the device's language, and does not follow it afterwards.
struct LanguageData : PrefsData<SystemLanguage> {
    LanguageData();

    using PrefsData::SetValue;
    /// Throws std::invalid_argument unless the text names a language.
    void SetValue(std::string_view name);
};

struct MusicFlagData : PrefsData<bool> {
    MusicFlagData() : PrefsData("MusicFlag", true) {}
};

struct MusicVolumeData : PrefsData<float> {
    MusicVolumeData() : PrefsData("MusicVolume", 1) {}
    float Validate(float volume) const override { return engine::Clamp01(volume); }
};

struct SoundFlagData : PrefsData<bool> {
    SoundFlagData() : PrefsData("SoundFlag", true) {}
};

struct VibrationFlagData : PrefsData<bool> {
    VibrationFlagData() : PrefsData("VibrationFlag", true) {}
};

} // namespace Common::Settings

using Common::Settings::GraphicsAdaptiveAutoData, Common::Settings::GraphicsData, Common::Settings::LanguageData;
using Common::Settings::MusicFlagData, Common::Settings::MusicVolumeData;
using Common::Settings::SoundFlagData, Common::Settings::VibrationFlagData;
