#include <spawn.h>
#include <sys/wait.h>
#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "standins/server/served_test.h"

namespace {

/// The stand-alone server takes the place of the fixture's own, on its port and folder.
class ServerProgram : public ServedTest {
public:
    ~ServerProgram() override { Kill(); }

    void Launch() {
        std::vector<std::string> words{engine::ProgramFolder() / "quorvane-server", "--port",
                                       std::to_string(server->Port()), "--data-dir", folder.Path()};
        server.reset();
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        std::array<int, 2> output{};
        ASSERT_EQ(pipe(output.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        // It prints its address once it listens.
        char first = 0;
        EXPECT_EQ(read(output[0], &first, 1), 1);
        close(output[0]);
    }

    void Kill() {
        if (_process == 0) return;
        kill(_process, SIGKILL);
        waitpid(std::exchange(_process, 0), nullptr, 0);
    }

protected:
    /// Another process needs real time to answer.
    void BeforeFrame() override {
        if (_process != 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ServedTest::BeforeFrame();
    }

private:
    pid_t _process = 0;
};

TEST_F(ServerProgram, BeingKilledLosesNoAcknowledgedAction) {
    auto& before = Connect("ann");
    before.socket->ForceDisconnect();
    Launch();
    ASSERT_TRUE(Await(before.socket->Connect(false)));
    before.socket->SetMinimumPriority(0);
    Await(before.login->SignInDeviceId());
    Enter(before);
    const int sawmill = Await(before.region->Build(kSawmill, before.Absolute({0, 1}), 0)).buildingId;
    EXPECT_EQ(Await(before.craft->Craft(sawmill, kWood, 7)), 7);
    before.socket->ForceDisconnect();
    Kill();

    StartServer();
    auto& after = Join("ann");
    EXPECT_EQ(after.Own(kSawmill).buildingId, sawmill);
    EXPECT_EQ(after.Stock(kWood), 7);
    EXPECT_EQ(after.Money(), before.Money());
}

} // namespace
