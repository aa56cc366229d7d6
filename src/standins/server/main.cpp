#include <csignal>
#include <iostream>
#include <thread>

#include "engine/core/text.h"
#include "engine/platform/folder_lock.h"
#include "standins/server/local_server.h"

namespace {

using standins::LocalServer;

constexpr std::string_view kUsage = R"(usage: quorvane-server --port N --data-dir DIR [--cheats]

Runs the stand-in game server on ws://127.0.0.1:N/, so that several games can share a region.

  --port N         the port to listen on; 0 takes any free one
  --data-dir DIR   keep the world and the mailbox here
  --cheats         accept the debug menu's cheats
)";

volatile std::sig_atomic_t stopping = 0;

std::optional<LocalServer::Options> ParseOptions(std::span<char*> arguments) {
    LocalServer::Options options;
    std::optional<uint16_t> port;
    for (size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view name = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (name == "--cheats")
            options.cheats = true;
        else if (name == "--port" && hasValue)
            port = engine::ParseNumber<uint16_t>(arguments[++at]);
        else if (name == "--data-dir" && hasValue)
            options.dataFolder = arguments[++at];
        else
            return std::nullopt;
    }
    if (!port || options.dataFolder.empty()) return std::nullopt;
    options.port = *port;
    return options;
}

void Serve(const LocalServer::Options& options) {
    const engine::FolderLock lock(options.dataFolder);
    LocalServer server(options);
    std::cout << "Listening on " << server.Url() << "\nPINs are mailed to " << server.MailboxPath().string()
              << std::endl;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    while (!stopping) {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv + 1, argv + argc);
    const auto options = ParseOptions(arguments);
    if (!options) {
        const bool asked = arguments.size() == 1 && arguments[0] == std::string_view("--help");
        (asked ? std::cout : std::cerr) << kUsage;
        return asked ? 0 : 2;
    }
    try {
        Serve(*options);
    } catch (const std::exception& error) {
        std::cerr << "quorvane-server: " << error.what() << '\n';
        return 1;
    }
}
