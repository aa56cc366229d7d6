/*
 * Runs the server as a process of its own, kills it, and checks that the next server on the same
 * folder still holds the building, the wood and the money that the player had been told of. Launch
 * ends the fixture's server before the program starts, and Kill has to come before StartServer, as
 * the servers take turns on one port and one folder.
 */
#include <thread>

#include "standins/server/served_test.h"
#include "support/child_process.h"

namespace {

/// The stand-alone server takes the place of the fixture's own, on its port and folder.
class ServerProgram : public ServedTest {
public:
    void Launch() {
        // Asked for the port here, because the next line destroys the server that knows it.
        const std::vector<std::string> arguments{"--port", std::to_string(server->Port()), "--data-dir", folder.Path()};
        server.reset();
        ASSERT_TRUE(_process.emplace("quorvane-server", arguments).WaitForOutput("Listening on"));
    }

    void Kill() { _process.reset(); }

protected:
    /// Another process needs real time to answer.
    void BeforeFrame() override {
        if (_process) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ServedTest::BeforeFrame();
    }

private:
    std::optional<ChildProcess> _process;
};

TEST_F(ServerProgram, BeingKilledLosesNoAcknowledgedAction) {
    auto& before = Connect("ann");
    // The same client object links up again later: the port does not change, so its address still
    // holds.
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
    // A new client with empty managers, so what it shows below was read from the server.
    auto& after = Join("ann");
    EXPECT_EQ(after.Own(kSawmill).buildingId, sawmill);
    EXPECT_EQ(after.Stock(kWood), 7);
    EXPECT_EQ(after.Money(), before.Money());
}

} // namespace
