/*
 * Runs the game server through repeated calls of Poll, which lets the dispatcher tick and then the
 * listener handle network events. Texts go from the listener to the dispatcher, which works on the
 * realm, and answers return through Post, where an interference can step in. Plain GETs serve a
 * connectivity check and the callback that credits a watched ad.
 */
#include "standins/server/local_server.h"

#include "engine/platform/network/url.h"
#include "foundation/config/project_config.h"
#include "standins/server/dispatcher.h"
#include "standins/server/listener.h"

namespace standins {
namespace {

constexpr std::string_view kAdPath = "/ad";
constexpr std::string_view kConnectivityPath = "/online";
constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kServerError = 500;

std::string HttpUrl(const std::string& serverUrl, std::string_view path) {
    const auto server = engine::Url::Parse(serverUrl);
    return Format("{0}://{1}{2}", server.IsSecure() ? "https" : "http", server.authority, path);
}

// Turns a+b%21 into "a b!". A percent sign with fewer than two characters after it is kept, so 5%2
// stays 5%2.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        uint8_t byte = text[at] == '+' ? ' ' : text[at];
        if (byte == '%' && at + 2 < text.size()) {
            // The end pointer lies one past the second digit. The byte is unsigned because codes
            // above 7F would not fit a signed char.
            std::from_chars(&text[at + 1], &text[at + 2] + 1, byte, 16);
            at += 2;
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

std::string Parameter(std::string_view query, const std::string& name) {
    // Split before unescaping, so that an escaped & inside a value does not end it.
    for (const std::string& pair : engine::Split(query, '&')) {
        if (pair.starts_with(name + "=")) return Unescape(pair.substr(name.size() + 1));
    }
    return {};
}

} // namespace

// Members are built in the order declared and destroyed in reverse, so the listener goes first,
// while the dispatcher and realm behind its handlers still exist. The lambdas hold `this`, so the
// object must stay where it was made.
struct LocalServer::Parts {
    explicit Parts(const Options& options)
        : realm(World::Load(), options.dataFolder, options.limits),
          dispatcher(realm, options.cheats, [this](int id, std::string text) { Post(id, std::move(text)); }),
          listener(options.port, options.limits,
                   {.opened = [this](int id, const std::string& address) { dispatcher.OnOpened(id, address); },
                    .received = [this](int id, std::string_view text) { dispatcher.OnText(id, text); },
                    .tooLarge = [this](int id, std::string_view head) { dispatcher.OnTooLarge(id, head); },
                    .closed = [this](int id) { dispatcher.OnClosed(id); },
                    .get = [this](std::string_view target) { return Get(target); },
                    .reachable = [this] { return !reachable || reachable(); }}) {}

    void Post(int connection, std::string text) {
        // Holds the id and not the connection, so an interference may send late: the listener
        // ignores an id that has gone. It must not be called once the server is destroyed.
        const Send send = [this, connection](std::string sent) { listener.Send(connection, std::move(sent)); };
        interference ? interference(std::move(text), send) : send(std::move(text));
    }

    int Get(std::string_view target) {
        const std::string_view path = target.substr(0, target.find('?'));
        if (path != kAdPath) return path == kConnectivityPath ? kOk : kNotFound;

        // For "/ad" without a query the start is min(4, 3) = 3, which gives an empty query;
        // substr(4) would throw.
        const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
        const CurrencyType reward = CurrencyTypeExtentions::AsCurrency(Parameter(query, "reward"));
        if (reward != CurrencyType::hiddenAd && reward != CurrencyType::exposedAd) return kBadRequest;
        // Stays the answer if the guarded call ends before it assigns a status.
        int status = kServerError;
        engine::Guarded([&] { status = dispatcher.OnAdWatched(Parameter(query, "user"), reward) ? kOk : kNotFound; });
        return status;
    }

    Interference interference;
    Reachable reachable;
    Realm realm;
    Dispatcher dispatcher;
    Listener listener;
};

LocalServer::LocalServer(const Options& options) : _parts(std::make_unique<Parts>(options)) {
    SetProtocolVersion(ProjectConfig::Load().Version());
}

LocalServer::~LocalServer() = default;

void LocalServer::Poll() {
    _parts->dispatcher.Tick();
    _parts->listener.Poll();
}

uint16_t LocalServer::Port() const {
    return _parts->listener.Port();
}

std::string LocalServer::Url() const {
    return Format("ws://127.0.0.1:{0}/", Port());
}

std::string LocalServer::ConnectivityUrl() const {
    return ConnectivityUrl(Url());
}

std::string LocalServer::AdCallbackUrl() const {
    return AdCallbackUrl(Url());
}

std::string LocalServer::ConnectivityUrl(const std::string& serverUrl) {
    return HttpUrl(serverUrl, kConnectivityPath);
}

std::string LocalServer::AdCallbackUrl(const std::string& serverUrl) {
    return HttpUrl(serverUrl, kAdPath);
}

std::filesystem::path LocalServer::MailboxPath() const {
    return _parts->realm.credentials.Mailbox();
}

void LocalServer::SetProtocolVersion(std::string version) {
    _parts->realm.protocolVersion = std::move(version);
}

void LocalServer::SetInterference(Interference interference) {
    _parts->interference = std::move(interference);
}

void LocalServer::SetReachable(Reachable reachable) {
    _parts->reachable = std::move(reachable);
}

// Closes the sockets only. The dispatcher hears of it through `closed` once Poll handles the ended
// reads, and new connections are still accepted.
void LocalServer::DropConnections() {
    _parts->listener.DropConnections();
}

} // namespace standins
