#pragma once

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "support/running.h"

/// Gives the input to a game that is kept between inputs, since starting one takes far longer than any input does.
template <class Game>
int Feed(const uint8_t* data, size_t size) {
    constexpr int kInputsPerGame = 2000;
    // Never destroyed: at exit, the engine's own statics go first.
    static auto& game = *new std::unique_ptr<Running<Game>>;
    static int fed = 0;

    if (fed++ % kInputsPerGame == 0) {
        engine::Console::PrintUpTo(engine::LogLevel::Error);
        game.reset();
        game = std::make_unique<Running<Game>>();
        // Bad input is meant to be logged. Only a crash, a hang or a sanitizer's report is a finding.
        game->log.Allow("");
    }
    game->Take(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
