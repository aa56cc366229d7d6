#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "standins/server/limits.h"

namespace standins {

/// A stand-in for the game server, on the loopback interface. It works only inside Poll, on the caller's thread, and
/// needs nothing of the engine but the wall clock, so it can outlive a run of the game.
class LocalServer {
public:
    struct Options {
        /// Holds the database and the mailbox. A server started on the same folder carries on where the last stopped.
        std::filesystem::path dataFolder;
        /// 0 takes any free port.
        uint16_t port = 0;
        /// Allows the cheat and debug labels.
        bool cheats = false;
        Limits limits;
    };

    /// Throws when the port is taken, the database cannot be opened or the world's files are wrong.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    /// Answers whatever has arrived and runs the world's timers. It never blocks.
    void Poll();

    uint16_t Port() const;
    /// "ws://127.0.0.1:N/".
    std::string Url() const;
    /// A GET of it succeeds for as long as the server runs.
    std::string ConnectivityUrl() const;
    /// An ad network's GET of this address, with "?user=AD_USER_ID&reward=hiddenAd" (or "exposedAd"), credits one
    /// video.
    std::string AdCallbackUrl() const;
    /// The same two addresses of a server that runs elsewhere, from its WebSocket address.
    static std::string ConnectivityUrl(const std::string& serverUrl);
    static std::string AdCallbackUrl(const std::string& serverUrl);

    /// Every mail that was "sent", one a line: the address, a tab and the PIN.
    std::filesystem::path MailboxPath() const;
    /// What "version" answers. At first it is the version in the project's configuration.
    void SetProtocolVersion(std::string version);
    /// Cuts every connection, as a failing network would.
    void DropConnections();
    /// Hands every outgoing message to this first, which may send it late, twice, altered or not at all.
    using Send = std::function<void(std::string text)>;
    using Interference = std::function<void(std::string text, Send send)>;
    void SetInterference(Interference interference);
    /// Asked at every new connection, a plain GET's too: while it says no, the server cannot be reached, as on a
    /// network that is down, and what connects is closed at once.
    using Reachable = std::function<bool()>;
    void SetReachable(Reachable reachable);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace standins
