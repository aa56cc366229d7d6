#pragma once

#include <optional>

#include "foundation/di/game_root.h"
#include "standins/server/local_server.h"
#include "support/screen_test.h"
#include "support/temp_folder.h"

/// The whole application, as `quorvane` starts it, beside a server of its own that outlives any one run.
/// The wall clock moves with the frames, and `wallClock.Shift` lets hours pass for game and server alike.
class JourneyTest : public ScreenTest {
public:
    JourneyTest();
    ~JourneyTest() override;

    /// Starts the game, quitting it first if it runs. Each device name is a data folder of its own.
    void Launch(std::string_view device = "phone");
    /// From the first screen of a new device until the server has given the guest a region.
    void SignInAsGuest();
    /// From the first screen of a new device.
    void SignInByMail(std::string_view address);

    /// Until the HUD is up, with the contest's invitation, if there is one, declined.
    void WaitForRegion();
    /// A new guest on a new device, standing in their town.
    void StartTown(std::string_view device = "phone");

    /// A service of the running game, for arranging a situation or checking what the screen cannot show.
    template <class T>
    std::shared_ptr<T> Service() const {
        return GameRoot::Instance().Get<T>();
    }

    /// The PIN in the newest mail to this address.
    std::string MailedPin(std::string_view address);

    /// The server refuses every request from now on, while the game still takes itself for signed in.
    void EndSessionUnnoticed();

    void StopServer() { server.reset(); }
    /// On the same port and with the same world.
    void StartServer();

    bool debugMenu = false;
    TempFolder folder;
    /// It accepts cheats.
    std::optional<standins::LocalServer> server;

protected:
    void BeforeFrame() override;

private:
    uint16_t _port = 0;
    std::string _url;
    bool _launched = false;
};
