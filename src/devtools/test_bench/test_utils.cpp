#include "devtools/test_bench/test_utils.h"

#include "engine/platform/preferences.h"
#include "foundation/scenes/scene_loader.h"
#include "server/protocol/typed_exchanger.h"
#include "server/transport/web_socket_exchanger.h"

void TestUtils::Construct(std::shared_ptr<WebSocketExchanger> exchanger,
                          std::shared_ptr<ITypedExchanger> typedExchanger) {
    _exchanger = std::move(exchanger);
    _typedExchanger = std::move(typedExchanger);
}

Task<> TestUtils::ReloadGame() {
    return SceneLoader::LoadSceneAsync(InitArgs());
}

Task<> TestUtils::Reconnect() {
    co_await _exchanger->Reconnect();
}

void TestUtils::SendCustomMessage() {
    _typedExchanger->Send(_message, Json::Parse(_data), IConnection::kOrdinaryPriority);
}

void TestUtils::SendCustomMessages() {
    for (int sent = 0; sent < 10; ++sent) SendCustomMessage();
}

void TestUtils::ClearLocalStorage() {
    engine::Preferences::DeleteAll();
}
