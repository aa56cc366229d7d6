#include "fuzzer.h"
#include "server/protocol/message.h"
#include "standins/server/dispatcher.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

/// A server that takes each input as a request from a settled player.
class Serving : public EngineTest {
public:
    Serving() { Settle(); }

    void Take(std::string text) {
        // An id that the server has seen would only fetch the old reply.
        constexpr std::string_view kId = R"("id":")";
        if (const size_t at = text.find(kId); at != text.npos) text.insert(at + kId.size(), ToText(++_requests));
        _dispatcher.OnText(kConnection, text);
        wallClock.Shift(1);
        _dispatcher.Tick();
        if (_lastReply.find("ERR_NOT_SIGNED_IN") != _lastReply.npos) Settle();
    }

private:
    static constexpr int kConnection = 1;

    void Settle() {
        for (const auto& [action, data] :
             {std::pair{"signInDeviceId", R"({"deviceId":"fuzzed-device"})"}, {"settleRegion", R"({"regionId":1})"}}) {
            _dispatcher.OnText(kConnection, Message::Create(action, Json::Parse(data)).Write());
        }
    }

    int _requests = 0;
    TempFolder _folder;
    std::string _lastReply;
    standins::Realm _realm{standins::World::Load(), _folder.Path()};
    standins::Dispatcher _dispatcher{_realm, true, [this](int, std::string text) { _lastReply = std::move(text); }};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Feed<Serving>(data, size);
}
