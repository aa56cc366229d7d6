/*
 * Turns the command line into options and runs one server on the main thread until SIGINT or
 * SIGTERM arrives. ParseOptions fills the options, and Serve makes room for connections, locks the
 * data folder and polls. The signal handler and the loop share one flag, so a stop takes effect
 * between two polls and the destructors still run. The process ends with 0 after such a stop or a
 * lone --help, 1 after an exception and 2 after a bad command line.
 */
#include <sys/resource.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "engine/core/text.h"
#include "engine/platform/folder_lock.h"
#include "standins/server/local_server.h"

namespace {

using standins::LocalServer;

constexpr std::string_view kUsage = R"(usage: quorvane-server --port N --data-dir DIR [--cheats] [--limit NAME=VALUE]...

Runs the stand-in game server on ws://127.0.0.1:N/, so that several games can share a region.

  --port N            the port to listen on; 0 takes any free one
  --data-dir DIR      keep the world and the mailbox here
  --cheats            accept the debug menu's cheats
  --limit NAME=VALUE  change one of the limits that the README lists, such as connectionsPerAddress=3000
)";

// A signal handler may write this type, and volatile makes the loop read it afresh at every turn.
volatile std::sig_atomic_t stopping = 0;

/// False when there is no such limit, or the value is not a whole number.
bool SetLimit(standins::Limits& limits, std::string_view setting) {
    const size_t equals = setting.find('=');
    if (equals == std::string_view::npos) return false;
    const auto value = engine::ParseNumber<int64_t>(setting.substr(equals + 1));
    // Going through JSON lets a field be set by its name: "connectionsPerAddress=3000" replaces
    // that one value and the others come back as they were. The caller's limits stay untouched
    // until both the name and the number have passed.
    engine::Json all = engine::ToJson(limits);
    const std::string name(setting.substr(0, equals));
    if (!value || !all.Contains(name)) return false;
    all.Set(name, engine::Json(*value));
    limits = engine::FromJson<standins::Limits>(all);
    return true;
}

/// Room for every connection that the limits allow, as far as the system lets.
void AllowDescriptors(const standins::Limits& limits) {
    constexpr rlim_t kSpare = 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    const rlim_t wanted = static_cast<rlim_t>(limits.connections) + kSpare;
    if (files.rlim_cur >= wanted) return;
    // The soft limit cannot go above the hard one, so with a hard limit of 4096 and 5064 wanted
    // this asks for 4096 instead of failing outright.
    files.rlim_cur = files.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
}

std::optional<LocalServer::Options> ParseOptions(std::span<char*> arguments) {
    LocalServer::Options options;
    std::optional<uint16_t> port;
    for (size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view name = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (name == "--cheats")
            options.cheats = true;
        else if (name == "--limit" && hasValue && SetLimit(options.limits, arguments[at + 1]))
            ++at;
        else if (name == "--port" && hasValue)
            port = engine::ParseNumber<uint16_t>(arguments[++at]);
        else if (name == "--data-dir" && hasValue)
            options.dataFolder = arguments[++at];
        else
            return std::nullopt;
    }
    // The port is optional so that 0, which is a valid choice, differs from a port that was not
    // given or did not parse.
    if (!port || options.dataFolder.empty()) return std::nullopt;
    options.port = *port;
    return options;
}

void Serve(const LocalServer::Options& options) {
    AllowDescriptors(options.limits);
    // Taken before the server opens its database, and released after the server is gone, since
    // locals are destroyed in reverse order.
    const engine::FolderLock lock(options.dataFolder);
    LocalServer server(options);
    std::cout << "Listening on " << server.Url() << "\nPINs are mailed to " << server.MailboxPath().string()
              << std::endl;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    while (!stopping) {
        server.Poll();
        // Poll never blocks, so without this pause the loop would keep a core busy.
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
