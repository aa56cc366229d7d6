#pragma once

#include "server/protocol/typed_requester.h"
#include "server/transport/web_socket_exchanger_config.h"

class WebSocketExchanger;
class MessageExchanger;

/// A connection of its own to the game's server, with requests over it: for an errand under an account other than the
/// one signed in on the game's link, which it leaves alone. Nothing connects before `Open`; `Dispose` closes it, and
/// whatever still waits on it ends on the next frame as disposed.
class OwnLink final : public Object, public IDisposable {
public:
    OwnLink(SceneObject& holder, const WebSocketExchangerConfig& config);
    ~OwnLink() override;

    /// False when the server cannot be reached.
    Task<bool> Open();
    /// Only requests made before a sign-in pass until then.
    void SignedIn();
    /// The connection was lost after it opened.
    bool Lost() const { return _lost; }
    std::shared_ptr<ITypedRequester> Requester() const { return _requester; }
    void Dispose() override;

private:
    std::shared_ptr<WebSocketExchanger> _socket;
    std::shared_ptr<MessageExchanger> _messages;
    std::shared_ptr<TypedRequester> _requester;
    bool _disposed = false;
    bool _lost = false;
};

/// Opens links of their own to the game's server, held by an object that outlives the scenes.
class OwnLinks final : public Object {
public:
    OwnLinks(SceneObject& holder, WebSocketExchangerConfig config);

    std::shared_ptr<OwnLink> Open() const;

private:
    Ref<SceneObject> _holder;
    WebSocketExchangerConfig _config;
};
