#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>

#include "engine/core/files.h"
#include "engine/platform/database.h"
#include "engine/platform/localization.h"
#include "server/transport/credential_mask.h"
#include "standins/server/served_test.h"
#include "state/account/pin_request_manager.h"
#include "support/child_process.h"
#include "support/sanitized.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using PinType = PinRequestManager::PinType;
using Clock = std::chrono::steady_clock;

/// Empty for no error.
std::string Code(const std::optional<Error>& error) {
    return error ? error->code : std::string();
}

/// Fewer under the sanitizers, which run the server many times slower.
constexpr int Scaled(int count) {
#ifdef QUORVANE_SANITIZED
    return count / 5;
#else
    return count;
#endif
}

/// A bare TCP connection from a loopback address of the test's choosing, which says nothing.
class Silent {
public:
    Silent(uint16_t port, const char* from) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        const bool bound = ::bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
        _connected = bound && ::connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    Silent(const Silent&) = delete;
    ~Silent() { ::close(_socket); }

    bool Connected() const { return _connected; }
    /// The server has let go of it.
    bool Closed() const {
        char byte = 0;
        const ssize_t read = ::recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int _socket;
    bool _connected = false;
};

/// A WebSocket client that speaks the protocol by hand, as a hostile one would, and blocks while it waits.
class Raw {
public:
    explicit Raw(uint16_t port) : _stream(_io) {
        _stream.next_layer().connect({asio::ip::address_v4::loopback(), port});
        _stream.read_message_max(64 << 20);
        _stream.handshake("127.0.0.1", "/");
    }

    void Write(const std::string& text) { _stream.write(asio::buffer(text)); }
    /// The next message that is not a push.
    Json Answer() {
        for (;;) {
            beast::flat_buffer buffer;
            _stream.read(buffer);
            Json message = Json::Parse(beast::buffers_to_string(buffer.data()));
            if (!message["action"].AsString().starts_with("notice")) return message;
        }
    }

private:
    asio::io_context _io;
    websocket::stream<tcp::socket> _stream;
};

/// Whether the fixture's server, a stand-alone one or both, have come to the condition within real seconds.
template <class Condition>
bool Within(double seconds, Condition condition, const std::function<void()>& poll = {}) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (Clock::now() > until) return false;
        if (poll) poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int64_t ServerMemoryKb(pid_t process) {
    for (const std::string& line : engine::Split(engine::ReadFile(Format("/proc/{0}/status", process)), '\n')) {
        if (line.starts_with("VmRSS:"))
            return engine::ParseNumber<int64_t>(engine::Trim(line.substr(6, line.size() - 9))).value();
    }
    return 0;
}

/// In clock ticks, of user and system time together.
int64_t ServerCpuTicks(pid_t process) {
    const std::string stat = engine::ReadFile(Format("/proc/{0}/stat", process));
    const auto fields = engine::Split(stat.substr(stat.rfind(')') + 2), ' ');
    return engine::ParseNumber<int64_t>(fields.at(11)).value() + engine::ParseNumber<int64_t>(fields.at(12)).value();
}

/// A player's client, by hand: it signs in as a new guest, then writes its Emberfold save and reads it back, ten times,
/// each request once its answer to the last has come.
class Ordinary : public std::enable_shared_from_this<Ordinary> {
public:
    static constexpr int kRounds = 10;

    Ordinary(asio::io_context& io, int index) : _stream(io), _index(index) {}

    void Start(const tcp::endpoint& server);

    bool served = false;
    std::string failure;

private:
    template <class Step>
    auto Then(Step step) {
        return [self = shared_from_this(), step](beast::error_code error, auto&&...) {
            if (error) return self->Fail(error.message());
            step();
        };
    }

    void Fail(std::string why) {
        if (failure.empty()) failure = std::move(why);
        beast::error_code ignored;
        _stream.next_layer().socket().close(ignored);
    }

    std::string Request() const {
        if (_step == 0)
            return Format(R"({{"action":"signInDeviceId","id":"0","data":{{"deviceId":"crowd-{0}"}}}})", _index);
        const int round = (_step - 1) / 2;
        if (_step % 2 == 0) return Format(R"({{"action":"getDragonsData","id":"{0}","data":null}})", _step);
        return Format(R"({{"action":"setDragonsData","id":"{0}","data":{{"data":{{"_userId":{1},"_timestamp":{2},)"
                      R"("_fields":{{"wallet":{{"gold":{3}}}}}}}}}}})",
                      _step, _userId, round + 1, round * 7);
    }

    void Next() {
        if (_step == 1 + 2 * kRounds) {
            served = true;
            return Fail("");
        }
        _sent = Request();
        _stream.async_write(asio::buffer(_sent), Then([this] { Read(); }));
    }

    void Read() {
        _buffer.clear();
        _stream.async_read(_buffer, Then([this] { OnAnswer(); }));
    }

    void OnAnswer() {
        const Json answer = Json::Parse(beast::buffers_to_string(_buffer.data()));
        if (answer["action"].AsString().starts_with("notice")) return Read();
        if (!answer["error"].IsNull()) return Fail(answer["error"].Dump());
        const Json& data = answer["data"];
        if (_step == 0) _userId = static_cast<int>(data["userId"].AsInt64());
        if (_step > 0 && _step % 2 == 0 && data["data"]["_timestamp"].AsInt64() != _step / 2) {
            return Fail("read back " + data.Dump());
        }
        ++_step;
        Next();
    }

    websocket::stream<beast::tcp_stream> _stream;
    int _index;
    int _step = 0;
    int _userId = 0;
    std::string _sent;
    beast::flat_buffer _buffer;
};

void Ordinary::Start(const tcp::endpoint& server) {
    _stream.next_layer().async_connect(
        server, Then([this] { _stream.async_handshake("127.0.0.1", "/", Then([this] { Next(); })); }));
}

/// The server as a hostile client meets it: in this process with the limits a test sets, or as its own program.
class HostileClient : public ServedTest {
public:
    void StartWith(const standins::Limits& limits) {
        server.reset();
        server.emplace(standins::LocalServer::Options{folder.Path(), port.Number(), true, limits});
    }

    /// The stand-alone server, on the fixture's port and folder.
    ChildProcess& Launch(std::vector<std::string> limits = {}) {
        std::vector<std::string> arguments{"--port", std::to_string(port.Number()), "--data-dir", folder.Path()};
        for (std::string& limit : limits) arguments.insert(arguments.end(), {"--limit", std::move(limit)});
        server.reset();
        // The sanitizer would hold on to what the server gives back, and its memory would say nothing of the server.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        program.emplace(
            "quorvane-server", arguments,
            std::vector<std::string>{Format("ASAN_OPTIONS={0}:quarantine_size_mb=0", sanitizer ? sanitizer : "")});
        EXPECT_TRUE(program->WaitForOutput("Listening on")) << program->Output();
        return *program;
    }

    int64_t Count(std::string_view query, int userId) {
        engine::Database database(folder.Path() / "server.db");
        return std::get<int64_t>(database.Run(std::string(query), {userId}).at(0).at(0));
    }

    std::string Token(ServedClient& client) { return client.login->Token().Current().Token.value_or(""); }

    std::optional<ChildProcess> program;
};

TEST_F(HostileClient, ALinkActsOnlyWhileItsTokenSignsIn) {
    // One account on one device, on two links; one of them signs out.
    auto& ann = Join("ann");
    auto& second = Connect("ann");
    EXPECT_EQ(Await(second.login->SignInDeviceId()), std::nullopt);
    Await(second.login->SignOut());
    // Nor does the account's news reach that link any more.
    auto& third = Connect("ann");
    EXPECT_EQ(Await(third.login->SignInDeviceId()), std::nullopt);
    const float gold = ann.Money().gold;
    EXPECT_EQ(Refusal(third, "purchaseItem", R"({"itemName":"gold_small"})"), "");
    Settle();
    EXPECT_GT(third.Money().gold, gold);
    EXPECT_EQ(ann.Money().gold, gold);
    EXPECT_EQ(Refusal(ann, "saveProfile", R"({"nickname":"Annwick"})"), "ERR_NOT_SIGNED_IN");
    EXPECT_EQ(Refusal(ann, "getUserInfo"), "ERR_NOT_SIGNED_IN");

    // A token that has run out, on the link that it signed in.
    auto& bob = Join("bob");
    Wait(25 * 3600);
    EXPECT_EQ(Refusal(bob, "saveProfile", R"({"nickname":"Bobwick"})"), "ERR_NOT_SIGNED_IN");
    auto& back = Join("bob");
    EXPECT_EQ(back.UserId(), bob.UserId());
    EXPECT_NE(back.login->Login().Current().Name, "Bobwick");
    EXPECT_EQ(Refusal(back, "saveProfile", R"({"nickname":"Bobwick"})"), "");
}

TEST_F(HostileClient, ARenewalRetiresItsTokenAGraceAfterTheNewOneIsUsedAndADeviceHoldsFewTokens) {
    auto& ann = Join("ann");
    const int annId = ann.UserId();
    const std::string first = Token(ann);
    for (int renewal = 0; renewal < 100; ++renewal) {
        ASSERT_EQ(Await(ann.login->SignInToken(Token(ann))), std::nullopt) << renewal;
    }
    const int64_t now = wallClock.UnixMs();
    EXPECT_LE(Count(Format("SELECT COUNT(*) FROM tokens WHERE user = ? AND expires > {0}", now), ann.UserId()),
              standins::Limits{}.tokensPerDevice);
    auto& stranger = Connect("stranger");
    EXPECT_EQ(Code(Await(stranger.login->SignInToken(first))), "ERR_BAD_TOKEN");

    // The answer to a renewal is lost with the link: the token that it renewed signs in again, however long the link
    // stays down, until the new one is seen in use.
    const std::string renewed = Token(ann);
    server->SetInterference([](std::string text, const standins::LocalServer::Send& send) {
        if (text.find("signInToken") == std::string::npos) send(std::move(text));
    });
    const auto lost = ann.login->SignInToken(renewed);
    Settle();
    ann.socket->ForceDisconnect();
    static_cast<void>(Await(lost));
    server->SetInterference(nullptr);
    Wait(600);
    auto& reconnected = Connect("ann");
    EXPECT_EQ(Await(reconnected.login->SignInToken(renewed)), std::nullopt);
    EXPECT_EQ(Refusal(reconnected, "getUserInfo"), "");
    const std::string latest = Token(reconnected);

    Wait(121);
    auto& late = Connect("late");
    EXPECT_EQ(Code(Await(late.login->SignInToken(renewed))), "ERR_BAD_TOKEN");
    EXPECT_EQ(Await(late.login->SignInToken(latest)), std::nullopt);
    EXPECT_EQ(late.UserId(), annId);
}

TEST_F(HostileClient, PinsMailedAndWrongPinsAreCountedPerAddressWhateverThePin) {
    constexpr const char* kAddress = "ann@example.org";
    const auto mailed = [&](ServedClient& client, PinType type) {
        const auto refused = Await(client.Make<PinRequestManager>()->Call(kAddress, type));
        if (refused) return refused->code;
        return engine::Split(engine::Trim(engine::ReadFile(server->MailboxPath())), '\t').back();
    };
    auto& ann = Join("ann");
    ASSERT_EQ(Await(ann.login->BindEmail(kAddress, mailed(ann, PinType::Bind))), std::nullopt);

    // Five wrong guesses at each of two PINs use up the account's guesses at the address: the right PIN fails too.
    auto& thief = Connect("thief");
    for (int pin = 0; pin < 2; ++pin) {
        mailed(thief, PinType::Login);
        for (int guess = 0; guess < 5; ++guess) {
            EXPECT_EQ(Code(Await(thief.login->SignInPin(kAddress, "000000000"))), "ERR_WRONG_PIN");
        }
    }
    const std::string right = mailed(thief, PinType::Login);
    EXPECT_EQ(Code(Await(thief.login->SignInPin(kAddress, right))), "ERR_TOO_MANY_GUESSES");
    // Five mails reached the address within the hour, whoever asked for them; the next is not sent.
    EXPECT_EQ(mailed(thief, PinType::Login).size(), 9u);
    EXPECT_EQ(mailed(thief, PinType::Login), "ERR_TOO_MANY_PINS");
    EXPECT_EQ(engine::Split(engine::Trim(engine::ReadFile(server->MailboxPath())), '\n').size(), 5u);

    Wait(3601);
    auto& tablet = Connect("tablet");
    EXPECT_EQ(Await(tablet.login->SignInPin(kAddress, mailed(tablet, PinType::Login))), std::nullopt);
    EXPECT_EQ(tablet.UserId(), ann.UserId());

    for (const char* code : {"ERR_TOO_MANY_PINS", "ERR_TOO_MANY_GUESSES", "ERR_TOO_MANY_ACCOUNTS"}) {
        const std::string key = std::string("ui_error_") + code;
        engine::Localization::SetLanguage("English");
        const auto english = engine::Localization::Find(key);
        engine::Localization::SetLanguage("Spanish");
        const auto spanish = engine::Localization::Find(key);
        engine::Localization::SetLanguage("English");
        EXPECT_TRUE(english && spanish && *english != *spanish) << code;
    }
}

TEST_F(HostileClient, ConnectionsAreBoundedPerAddressAndInAllAndTheSilentAreLetGo) {
    standins::Limits limits;
    limits.connectionsPerAddress = 20;
    limits.connections = 30;
    limits.handshakeMs = 2'000;
    StartWith(limits);
    std::deque<Silent> silent;
    const auto open = [&](int count, const char* from) {
        for (int made = 0; made < count; ++made) ASSERT_TRUE(silent.emplace_back(port.Number(), from).Connected());
    };
    const auto closed = [&] { return std::ranges::count_if(silent, &Silent::Closed); };
    const auto poll = [&] { server->Poll(); };
    open(25, "127.0.0.1");
    open(10, "127.0.0.2");
    open(3, "127.0.0.3");
    // Five over the address's share, and three over the whole.
    EXPECT_TRUE(Within(1.5, [&] { return closed() >= 8; }, poll)) << closed();
    for (size_t at = 0; at < silent.size(); ++at) EXPECT_EQ(silent[at].Closed(), at >= 20 && at < 25 || at >= 35) << at;

    // Once the handshake's time is up, every one that said nothing is let go, and an ordinary client gets in.
    EXPECT_TRUE(Within(6, [&] { return closed() == std::ssize(silent); }, poll)) << closed();
    auto& ann = Join("ann");
    EXPECT_NE(ann.UserId(), 0);
}

TEST_F(HostileClient, ALinkThatAnswersNothingIsLetGo) {
    Launch({"idleMs=1000"});
    // It reads nothing, so the server's pings go unanswered.
    Raw quiet(port.Number());
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_ANY_THROW({
        quiet.Write(R"({"action":"ping","id":"late","data":null})");
        quiet.Answer();
    });
}

TEST_F(HostileClient, TakingConnectionsWithoutDescriptorsLeftDoesNotSpin) {
    const pid_t server = Launch().Id();
    // Few descriptors are left to the server, and more connections than that wait in its queue.
    const rlimit few{32, 32};
    ASSERT_EQ(prlimit(server, RLIMIT_NOFILE, &few, nullptr), 0);
    std::deque<Silent> silent;
    for (int made = 0; made < 64; ++made) ASSERT_TRUE(silent.emplace_back(port.Number(), "127.0.0.1").Connected());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int64_t before = ServerCpuTicks(server);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double share = static_cast<double>(ServerCpuTicks(server) - before) / sysconf(_SC_CLK_TCK) / 2;
    EXPECT_LT(share, 0.1) << "of a core, while it cannot take a connection";
}

TEST_F(HostileClient, ALongTextCostsTheServerNoMoreThanTheLimitAndItsBufferIsGivenBack) {
    constexpr int kLinks = Scaled(24);
    // A limit set on the command line holds: here a text of 1.5 MB passes, where the default refuses it.
    const pid_t server = Launch({"messageBytes=2097152"}).Id();
    std::deque<Raw> links;
    for (int made = 0; made < kLinks; ++made) links.emplace_back(port.Number());
    const int64_t before = ServerMemoryKb(server);
    const std::string filler(15 << 20, '7');
    for (int at = 0; at < kLinks; ++at) {
        links[at].Write(Format(R"({{"action":"ping","id":"big-{0}","data":"{1}"}})", at, filler));
        const Json answer = links[at].Answer();
        EXPECT_EQ(answer["error"]["code"], Json("ERR_TOO_LARGE"));
        EXPECT_EQ(answer["id"], Json(Format("big-{0}", at)));
    }
    const int64_t grown = ServerMemoryKb(server) - before;
    EXPECT_LT(grown, 16 << 10) << "kB kept after " << kLinks << " texts of 15 MB, one on each link";
    // The links still work.
    links[0].Write(Format(R"({{"action":"ping","id":"small","data":"{0}"}})", std::string(3 << 19, '7')));
    EXPECT_TRUE(links[0].Answer()["error"].IsNull());

    ChildProcess wrong("quorvane-server",
                       {"--port", "0", "--data-dir", folder.Path() / "other", "--limit", "connections=many"});
    EXPECT_EQ(wrong.Wait(), 2);
}

TEST_F(HostileClient, RepliesAndGuestAccountsAreBounded) {
    standins::Limits limits;
    limits.repliesPerUser = 50;
    limits.accountsPerAddress = 5;
    StartWith(limits);
    auto& guest = Join("guest");
    for (int refused = 0; refused < 80; ++refused) {
        ASSERT_EQ(Refusal(guest, "saveProfile", R"({"nickname":""})"), "ERR_BAD_NICKNAME");
    }
    const std::string_view kept = "SELECT COUNT(*) FROM replies WHERE user = ?";
    EXPECT_EQ(Count(kept, guest.UserId()), 50);
    // Past their day, while the server runs.
    Wait(25 * 3600);
    Step(40);
    EXPECT_EQ(Count(kept, guest.UserId()), 0);

    // Five new accounts from this address within the hour, and not a sixth; a device that has one still signs in.
    const auto signIn = [&](const char* device) { return Await(Connect(device).login->SignInDeviceId()); };
    for (const char* device : {"b", "c", "d", "e", "f"}) EXPECT_EQ(signIn(device), std::nullopt) << device;
    EXPECT_EQ(Code(signIn("g")), "ERR_TOO_MANY_ACCOUNTS");
    EXPECT_EQ(signIn("guest"), std::nullopt);
    Wait(3601);
    EXPECT_EQ(signIn("g"), std::nullopt);
}

TEST_F(HostileClient, TheLogMasksAReceipt) {
    for (const char* action : {"verifyReceipt", "purchaseItem", "purchaseOffer"}) {
        const std::string text =
            Format(R"({{"action":"{0}","id":"1","data":{{"itemName":"gems","receipt":"store-proof"}}}})", action);
        EXPECT_THAT(MaskCredentials(text), testing::Not(testing::HasSubstr("store-proof"))) << action;
    }
}

TEST_F(HostileClient, AThousandPlayersFromOneAddressAreAllServedAtOnce) {
    constexpr int kPlayers = Scaled(1000);
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_cur < kPlayers + 256) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, kPlayers + 256);
        setrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur < kPlayers + 256) GTEST_SKIP() << "the system allows too few descriptors";
    Launch();

    asio::io_context io;
    std::vector<std::shared_ptr<Ordinary>> players;
    const auto started = Clock::now();
    for (int index = 0; index < kPlayers; ++index) {
        players.push_back(std::make_shared<Ordinary>(io, index));
        players.back()->Start({asio::ip::address_v4::loopback(), port.Number()});
    }
    io.run_for(std::chrono::seconds(120));
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const auto served = std::ranges::count_if(players, [](const auto& player) { return player->served; });
    for (const auto& player : players) {
        if (!player->served) ADD_FAILURE() << "a player was not served: " << player->failure;
        if (!player->served) break;
    }
    EXPECT_EQ(served, kPlayers);
    std::cout << Format("{0} players, {1} requests in {2} ms\n", kPlayers, kPlayers * (1 + 2 * Ordinary::kRounds),
                        static_cast<int64_t>(seconds * 1000));
}

} // namespace
