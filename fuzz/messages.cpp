#include "fuzzer.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/town_test.h"

namespace {

/// A town that takes each input as a message from its server.
class Listening : public TownTest {
public:
    Listening() {
        server->SetInterference([this](std::string text, standins::LocalServer::Send send) {
            _send = send;
            send(std::move(text));
        });
        Await(Service<WarehouseManager>()->Update());
    }

    void Take(std::string text) {
        _send(std::move(text));
        Step(2);
    }

private:
    standins::LocalServer::Send _send;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Feed<Listening>(data, size);
}
