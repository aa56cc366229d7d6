/*
 * Scripts the two replies that signing in uses, signs in, and discards the messages sent, so a
 * test sees only its own.
 */
#include "support/managers_test.h"

void ManagersTest::SignIn(int userId) {
    constexpr int64_t kHourMs = 3'600'000;
    server.Answer("signInDeviceId",
                  Format(R"({{"userId":{0},"nickname":"Ann","authToken":"secret","authTokenExpires":{1}}})", userId,
                         wallClock.UnixMs() + kHourMs));
    server.Answer("setAdUserId");
    ASSERT_EQ(Await(login->SignInDeviceId()), std::nullopt);
    server.TakeSent();
}
