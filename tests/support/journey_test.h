#pragma once

#include <functional>
#include <map>
#include <optional>

#include "foundation/di/game_root.h"
#include "standins/server/kept_port.h"
#include "standins/server/local_server.h"
#include "support/screen_test.h"
#include "support/temp_folder.h"

/// The whole application, as `quorvane` starts it, beside a server of its own that outlives any one run.
/// The wall clock moves with the frames, and `wallClock.Shift` lets hours pass for game and server alike.
class JourneyTest : public ScreenTest {
public:
    JourneyTest();
    ~JourneyTest() override;

    /// Starts the game, quitting it first if it runs. Each device name is a data folder of its own. Without an
    /// address it plays on the fixture's server.
    void Launch(std::string_view device = "phone", std::string url = {});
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
    /// From the region, through the settings, back to the first screen.
    void LogOut();

    /// The server refuses every request from now on, while the game still takes itself for signed in.
    void EndSessionUnnoticed();

    void StopServer() { server.reset(); }
    /// On the same port and with the same world. The port stays the server's while it is down, so a game that runs
    /// meanwhile, or is launched after, finds it again.
    void StartServer();

    /// A device's data folder and the server's as they stood at one moment, with the stand-in services' records, the
    /// store's unconfirmed purchases and the databases' write-ahead logs.
    struct Moment {
        /// By path below the device's folder, or below "server" for the server's.
        std::map<std::filesystem::path, std::string> files;
        /// The wall clock's reading, which does not count as a difference.
        int64_t unixMs = 0;
        bool operator==(const Moment& other) const { return files == other.files; }
        /// What a launch reads from the device's folder: the preferences by key and every other file by its path. Two
        /// moments that differ only in how the databases laid out their pages read alike.
        std::map<std::string, std::string> DeviceReads() const;
    };
    /// Reads the folders now: between frames, or within a frame from `watchFrames`.
    Moment Keep(std::string_view device = "phone") const;
    /// As after a kill at that moment: the run ends without a word to the game, and the device's folder and the
    /// server's world are put back as they stood, and the clock with them, as for a launch at once after the kill.
    /// The server starts again; the game waits for a launch.
    void Restore(const Moment& moment, std::string_view device = "phone");
    void LaunchFrom(const Moment& moment, std::string_view device = "phone") {
        Restore(moment, device);
        Launch(device);
    }

    /// What the server has written down: a record of its world by kind ("player") and id, or a player's Emberfold
    /// save; a JSON null when it holds none.
    engine::Json ServerRecord(std::string_view kind, int id) const;
    engine::Json ServerDragonsSave(int userId) const;
    /// The text that a device's preference store has written under this key, read from its folder; empty when none.
    std::string StoredPreference(std::string_view device, std::string_view key) const;

    /// Where in the run of frames `watchFrames` is called.
    enum class FramePoint {
        /// Before a frame; what the last one wrote is written.
        Between,
        /// Within a frame, after all that it does and just before its stores write it down.
        Unwritten,
    };
    /// Called at both points of every frame while set. An exception thrown `Between` ends whatever step of the test
    /// is waiting on frames, and with it the game's run as a stop at that frame.
    std::function<void(FramePoint)> watchFrames;

    bool debugMenu = false;
    TempFolder folder;
    /// It accepts cheats.
    std::optional<standins::LocalServer> server;
    /// Another server, on a port and in a folder of its own, that a test may start; polled as the fixture's is.
    std::optional<standins::LocalServer> elsewhere;
    /// The action of every message that it has sent.
    std::vector<std::string> elsewhereSent;
    void StartElsewhere();

protected:
    void BeforeFrame() override;

private:
    void WatchCommits();

    /// Owns the hook into each run's frames.
    Object _hooks;
    standins::KeptPort _port;
    std::string _url;
    bool _launched = false;
};
