/*
 * Takes the place of the link to a server. Wire records each text that is sent and, if its action
 * has a scripted body, queues a reply with the request's id. Queued replies go out in a later Poll
 * phase, so a request is not answered from within its own Send. Push and Reply pass the queue by
 * and deliver before they return.
 */
#include "support/scripted_server.h"

#include "engine/scene/runtime.h"

namespace {

/// `body` is the envelope's last member.
std::string Envelope(std::string_view label, std::string_view id, std::string_view body) {
    // Doubled braces stand for single ones: label a, id 1 and body "data":{} give
    // {"action":"a","id":"1","data":{}}.
    return Format(R"({{"action":"{0}","id":"{1}",{2}}})", label, id, body);
}

std::string DataBody(std::string_view data) {
    return Format(R"("data":{0})", data);
}

} // namespace

class ScriptedServer::Wire : public Object, public IExchanger {
public:
    Wire() {
        engine::Runtime::EachFrame(engine::Runtime::Phase::Poll, this, [this] {
            // The queue is emptied before the loop, so a receiver that sends a new request adds
            // its reply to the next round and not to the list being walked.
            for (const std::string& text : std::exchange(_replies, {})) engine::Guarded([&] { _received(text); });
        });
    }

    Signal<const std::string&>& Received() override { return _received; }

    void Send(std::string text, int priority) override {
        const Message request = Message::Parse(text);
        // The script is consulted at the time of sending, so a later Answer does not change a
        // reply already queued. A request without a script is only recorded, and a test can answer
        // it through Reply.
        if (const auto body = script.find(request.action); body != script.end()) {
            _replies.push_back(Envelope(request.action, request.id, body->second));
        }
        sent.push_back({request, std::move(text), priority});
    }

    /// Whatever is sent here goes at once, so nothing is left to drop or take back.
    std::shared_ptr<IQueuedText> SendOnThisLink(std::string text, int priority, Unsent) override {
        Send(std::move(text), priority);
        return nullptr;
    }

    std::map<std::string, std::string> script;
    std::vector<Sent> sent;

private:
    std::vector<std::string> _replies;
    Signal<const std::string&> _received;
};

ScriptedServer::ScriptedServer()
    : _wire(std::make_shared<Wire>()),
      messages(std::make_shared<MessageExchanger>(_wire)),
      exchanger(std::make_shared<TypedExchanger>(messages)),
      requester(std::make_shared<TypedRequester>(messages, [this](const std::exception&) { ++lostConnections; })) {}

void ScriptedServer::Answer(const std::string& label, std::string_view data) {
    _wire->script[label] = DataBody(data);
}

void ScriptedServer::Refuse(const std::string& label, std::string_view code) {
    // Shares the label's one slot with Answer, so whichever was called last decides.
    _wire->script[label] = Format(R"("error":{{"code":"{0}","message":"No"}})", code);
}

void ScriptedServer::Ignore(const std::string& label) {
    _wire->script.erase(label);
}

void ScriptedServer::Push(std::string_view label, std::string_view data) {
    Deliver(Envelope(label, "push", DataBody(data)));
}

void ScriptedServer::Reply(const Sent& request, std::string_view data) {
    // Repeats the action and id of the request, by which the answer can be matched to it.
    Deliver(Envelope(request.message.action, request.message.id, DataBody(data)));
}

void ScriptedServer::Deliver(const std::string& text) {
    _wire->Received()(text);
}

std::vector<ScriptedServer::Sent> ScriptedServer::TakeSent() {
    return std::exchange(_wire->sent, {});
}

std::vector<std::string> ScriptedServer::TakeLabels() {
    // Goes through TakeSent, so the messages are used up here as well.
    std::vector<std::string> labels;
    for (const Sent& sent : TakeSent()) labels.push_back(sent.message.action);
    return labels;
}
