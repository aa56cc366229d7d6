#pragma once

#include <deque>
#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

class WebSocketExchanger;

/// Drives one socket by hand: sends what is typed, and shows the state and the latest answers.
class WebSocketTest final : public Component {
public:
    std::string _uri;
    int _responseMaxLength = 1024;
    /// How many answers stay on screen.
    size_t _messagesCount = 10;
    Template<ui::Text> _message;
    Ref<ui::InputField> _field;
    Ref<ui::Button> _send, _restart;
    Ref<ui::Text> _status;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Send();
    void Restart();
    void Receive(const std::string& text);

    std::deque<Ref<ui::Text>> _messages;
    std::shared_ptr<WebSocketExchanger> _requester;
};

/// The socket test, beside the small probes of this folder.
void BuildSocketTestScene(std::string address);
