#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/prelude.h"

/// What the command line asks for.
struct Options {
    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Left out, the game hosts its own server.
    std::optional<std::string> server;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> assetsFolder;
    std::optional<Vec2i> size;
    /// A developer tool's scene to open instead of the game.
    std::optional<std::string> scene;
    bool debugMenu = false;
    bool help = false;
    bool version = false;

    /// Throws Error with a sentence for the user.
    static Options Parse(std::span<const std::string_view> arguments);
    static std::string_view Usage();
};
