/*
 * Checks the WebSocket link and the HTTP client over real loopback sockets, mostly against a
 * Python server in a child process. A test starts a Peer, which has its port once constructed,
 * builds the link on an address from At, and then alternates sending with running frames until an
 * answer or a drop shows. The link's handlers write to the fixture's received and drops, which the
 * tests clear between phases. Certificates, silent servers and malformed addresses are tried
 * through the same link.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/assets.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/network/http.h"
#include "server/transport/web_socket_exchanger.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

/// peer.py, running in a process of its own.
class Peer {
public:
    explicit Peer(std::vector<std::string> tlsFiles = {}) {
        const auto script = engine::Assets::Folder().parent_path() / "tests/server/peer.py";
        std::vector<std::string> words = {"/usr/bin/python3", script};
        words.insert(words.end(), tlsFiles.begin(), tlsFiles.end());
        // These pointers lead into the strings of words, so words must not grow or go away before
        // posix_spawn has run.
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        // One socket is both its input and its output: it tells the port, and ends the peer should this program die.
        int ends[2];
        // Close-on-exec keeps both original descriptors out of the peer, which holds just the
        // copies that dup2 makes on its standard streams. Its input therefore reaches end of file
        // once this process is gone.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        const int error = posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy open, the read below would never see end of file, and a peer that exits
        // before telling its port would hang the test.
        close(ends[1]);
        _lifeline = ends[0];

        for (char digit = 0; read(_lifeline, &digit, 1) == 1 && digit != '\n';) _port += digit;
        if (error != 0 || _port.empty()) throw std::runtime_error("Cannot start " + script.string());
    }
    Peer(const Peer&) = delete;

    ~Peer() {
        // The wait after the kill reaps the child, which would otherwise stay a zombie until the
        // test program ends.
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        close(_lifeline);
    }

    std::string At(std::string_view schemeAndHost, std::string_view path = "/") const {
        return Format("{0}:{1}{2}", schemeAndHost, _port, path);
    }

private:
    pid_t _process = 0;
    int _lifeline = -1;
    std::string _port;
};

class Transport : public EngineTest {
public:
    // Replaces the link but leaves received and drops as they are, so a test that makes a second
    // link has to clear them itself.
    void MakeLink(std::vector<std::string> addresses) {
        if (link) link->Dispose();
        link =
            std::make_shared<WebSocketExchanger>(SceneObject::Create("Link"), std::move(addresses), 32768, 4096, 4096);
        link->Received().Add([this](const std::string& text) { received.push_back(text); });
        link->Disconnected().Add([this] { ++drops; });
    }

    /// The peer lives in real time, so the frames are short and slow here.
    bool WaitFor(const std::function<bool()>& condition) {
        // At most 20,000 frames, which is at least 20 seconds of real time but only 2 seconds of
        // game time. The condition runs again after the loop, so it must bear repeated calls.
        for (int frames = 0; frames < 20'000 && !condition(); ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Run(1e-4, 1e-4);
        }
        return condition();
    }

    template <class T>
    T Finish(Task<T> task) {
        WaitFor([&] { return task.IsDone(); });
        return task.Result();
    }

    // Clears received first, so an earlier text can't pass for the answer. Silence comes back as a
    // text, which makes the caller's comparison fail readably.
    std::string Exchange(std::string text) {
        received.clear();
        link->Send(std::move(text), 1);
        return WaitFor([&] { return !received.empty(); }) ? received.front() : "(silence)";
    }

    std::shared_ptr<WebSocketExchanger> link;
    std::vector<std::string> received;
    int drops = 0;
};

TEST_F(Transport, CarriesWholeTextsOfAnyShapeAndAnswersPings) {
    const Peer peer;
    MakeLink({peer.At("ws://127.0.0.1")});
    ASSERT_TRUE(Finish(link->Connect(false)));
    EXPECT_EQ(link->Status(), "Open");

    EXPECT_EQ(Exchange("fragments"), "5 € 🐉");
    // Builds "€0€4€8€12€17" and so on, each number being the byte offset where its piece starts,
    // so a lost or swapped part shows. EXPECT_TRUE keeps a megabyte of text out of the failure
    // message.
    std::string large;
    while (large.size() < 1'000'000) large += "€" + std::to_string(large.size());
    EXPECT_TRUE(Exchange(large) == large);
    EXPECT_EQ(Exchange("ping me"), "ponged");

    Run(2000, 1000);
    EXPECT_EQ(Exchange(R"({"authToken":"secret"})"), R"({"authToken":"secret"})");
    // Two masked entries are expected, for the text going out and for its echo.
    EXPECT_EQ(log.Count(R"({"authToken":"***"})"), 2);
    EXPECT_EQ(log.Count("secret"), 0);

    // An exception from a handler has to end as one logged error: the next exchange still works
    // and drops stays 0.
    link->Received().Add([](const std::string& text) {
        if (text == "poison") throw std::runtime_error("A bad handler");
    });
    Exchange("poison");
    EXPECT_EQ(log.TakeErrors("A bad handler"), 1);
    EXPECT_EQ(Exchange("still up"), "still up");
    EXPECT_EQ(drops, 0);
}

TEST_F(Transport, ReportsALostConnectionAndKeepsItsTextsForTheNext) {
    const Peer peer;
    MakeLink({peer.At("ws://localhost")});
    ASSERT_TRUE(Finish(link->Connect(false)));

    for (const char* ending : {"close", "reset"}) {
        SCOPED_TRACE(ending);
        drops = 0;
        received.clear();
        link->Send(ending, 1);
        ASSERT_TRUE(WaitFor([&] { return drops > 0; }));

        // Both texts are sent while the link is down and must survive the frames and the
        // reconnection that follow.
        link->Send("ordinary", 0);
        link->Send("urgent", 1);
        Step(2);
        ASSERT_TRUE(Finish(link->Reconnect()));
        link->Send("also urgent", 1);
        // Only the two texts of priority 1 arrive at first; "ordinary" has priority 0 and waits
        // until the minimum is lowered. The second pass expects the same holding back, although
        // the first one left the minimum at 0.
        ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
        link->SetMinimumPriority(0);
        ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }));
        EXPECT_THAT(received, ElementsAre("urgent", "also urgent", "ordinary"));
    }

    // What waits when a sign-in ends is dropped, and the link carries what comes after.
    received.clear();
    // The raised minimum holds the text in the queue. Had DropQueued missed it, lowering the
    // minimum would release it ahead of "of the next".
    link->SetMinimumPriority(1);
    link->Send("of the last sign-in", 0);
    Step(3);
    link->DropQueued();
    link->SetMinimumPriority(0);
    link->Send("of the next", 0);
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre("of the next"));

    drops = 0;
    // A disconnection that the caller asks for is not reported as a drop.
    link->ForceDisconnect();
    Step(3);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(link->Status(), "null");
}

TEST_F(Transport, TrustsOnlyAKnownCertificateForTheRightHost) {
    const TempFolder folder;
    const std::string certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
    const std::string command = Format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -out '{0}' -keyout '{1}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Peer peer({certificate, key});
    MakeLink({peer.At("wss://localhost"), peer.At("wss://127.0.0.1")});

    EXPECT_FALSE(Finish(link->Connect(false)));
    EXPECT_EQ(log.TakeErrors("certificate verify failed"), 1);

    const std::string before = std::getenv("SSL_CERT_FILE") ? std::getenv("SSL_CERT_FILE") : "";
    // Runs on an early return from a failed ASSERT too, so later tests keep their environment. The
    // old value is a copy because setenv may invalidate what getenv returned.
    const engine::ScopeExit restore(
        [&] { before.empty() ? unsetenv("SSL_CERT_FILE") : setenv("SSL_CERT_FILE", before.c_str(), 1); });
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_FALSE(Finish(link->Connect(true)));
    EXPECT_EQ(log.TakeErrors("certificate verify failed"), 1);

    ASSERT_TRUE(Finish(link->Connect(true)));
    const std::string large(100'000, 'x');
    EXPECT_TRUE(Exchange(large) == large);
    EXPECT_EQ(Finish(engine::HttpGet(peer.At("https://localhost", "/health"))).body, "well");
}

TEST_F(Transport, AnAttemptThatCannotSucceedEnds) {
    // Takes connections and never says a word.
    const int mute = socket(AF_INET, SOCK_STREAM, 0);
    // No port is given, so the system picks one and getsockname reads it back. The kernel
    // completes connections to a listening socket without accept, so only the WebSocket handshake
    // is left unanswered.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_TRUE(bind(mute, generic, size) == 0 && listen(mute, 8) == 0 && getsockname(mute, generic, &size) == 0);
    MakeLink({Format("ws://127.0.0.1:{0}", ntohs(address.sin_port))});

    // The second Connect cancels the first, which logs nothing: the single "TimedOut" belongs to
    // the second.
    const auto overtaken = link->Connect(false);
    Step(3);
    EXPECT_FALSE(Await(link->Connect(false)));
    EXPECT_THROW(overtaken.Result(), OperationCanceled);
    EXPECT_EQ(log.TakeErrors("TimedOut"), 1);

    close(mute);
    EXPECT_FALSE(Await(link->Connect(false)));
    EXPECT_EQ(log.TakeErrors("ConnectFailed"), 1);

    for (const char* refused :
         {"ws://example.invalid/", "ws://127.0.0.1.example.invalid", "ws://localhost@example.invalid",
          "ws://localhost:99999", "http://localhost", "localhost"}) {
        MakeLink({refused});
        EXPECT_THROW(link->Connect(false).Result(), engine::FormatError) << refused;
    }
    link->Dispose();
    EXPECT_THROW(link->Connect(false).Result(), InvalidOperationError);
}

TEST_F(Transport, HttpGetGivesStatusAndBody) {
    const Peer peer;
    const auto health = Finish(engine::HttpGet(peer.At("http://127.0.0.1", "/health")));
    EXPECT_TRUE(!health.IsError() && health.body == "well");
    // An error status is a result to inspect, not an exception.
    EXPECT_TRUE(Finish(engine::HttpGet(peer.At("http://127.0.0.1", "/missing"))).IsError());
}

} // namespace
