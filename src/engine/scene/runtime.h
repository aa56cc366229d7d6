#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/signal.h"

namespace engine {

/// One run of the engine: while it exists there is a scene, a frame clock and tasks. It needs no window.
/// Its end destroys every scene object, abandons the tasks still waiting and frees every Global.
class Runtime {
public:
    enum class Phase {
        /// Before anything of the game: sockets are polled here.
        Poll,
        /// Touches are read and the UI hears of them.
        Input,
        /// After updates and routines, before late updates.
        Animation,
        /// After the frame's destructions, and once more when the run ends: stores commit here.
        Commit,
    };

    explicit Runtime(uint64_t seed = 1);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame, short of drawing it.
    void Step(double realSeconds);

    /// Calls the action every frame for as long as the owner exists.
    static void EachFrame(Phase phase, Object* owner, std::function<void()> action);
};

} // namespace engine
