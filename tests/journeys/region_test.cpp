#include "game_ui/posters/posters_window.h"
#include "support/journey_test.h"

namespace {

class JourneyRegion : public JourneyTest {};

TEST_F(JourneyRegion, Enters) {
    Launch();
    SignInAsGuest();
    Run(12);
    Look("region-enter");
    Pinch(0.5f);
    Look("region-far");
}

} // namespace
