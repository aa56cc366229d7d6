#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/driver_leaks.h"

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Tests run side by side, so a rasteriser thread for each core would only contend.
    setenv("LP_NUM_THREADS", "2", 0);
    const bool verbose = std::getenv("QUORVANE_VERBOSE") != nullptr;
    engine::Console::PrintUpTo(verbose ? engine::LogLevel::Info : engine::LogLevel::Error);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
