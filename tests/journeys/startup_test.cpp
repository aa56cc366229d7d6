#include "support/journey_test.h"

namespace {

class JourneyStartup : public JourneyTest {};

TEST_F(JourneyStartup, FirstLaunch) {
    log.Allow("There is no scene 2");
    Launch();
    Step(3);
    Screenshot("startup-poster");
    WaitFor("ui_play_as_guest");
    Look("startup-welcome");
    Tap("ui_sign_in_by_email");
    Look("startup-mail");
    Launch();
    SignInAsGuest();
    Run(2);
    Look("startup-after");
}

} // namespace
