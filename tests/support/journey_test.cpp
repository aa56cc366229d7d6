#include "support/journey_test.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "server/protocol/typed_requester.h"
#include "startup/launch.h"
#include "state/account/login_manager.h"

JourneyTest::JourneyTest() {
    StartServer();
}

JourneyTest::~JourneyTest() {
    StopEngine();
}

void JourneyTest::StartServer() {
    server.emplace(
        standins::LocalServer::Options{.dataFolder = folder.Path() / "server", .port = _port, .cheats = true});
    _port = server->Port();
    _url = server->Url();
}

void JourneyTest::BeforeFrame() {
    if (server) server->Poll();
}

void JourneyTest::Launch(std::string_view device) {
    if (std::exchange(_launched, true)) RestartEngine();
    ::Launch({.dataFolder = folder.Path() / device, .serverUrl = _url, .debugMenu = debugMenu});
}

void JourneyTest::SignInAsGuest() {
    Tap("ui_play_as_guest");
    const auto& player = Service<LoginManager>()->Login();
    WaitUntil("the guest is settled", [&] { return player.Exists() && player.Current().RegionId; });
}

void JourneyTest::SignInByMail(std::string_view address) {
    Tap("ui_sign_in_by_email");
    Type("ui_email_placeholder", address);
    Tap("ui_get_pin");
    WaitFor("ui_pin_sent");
    Type("ui_pin_placeholder", MailedPin(address));
    Tap("LoginWindow/ui_sign_in");
}

void JourneyTest::WaitForRegion() {
    WaitFor("HudWindow");
    WaitUntilGone("PostersWindow");
    if (Shows("CompetitionsAvalableWindow")) Tap("CompetitionsAvalableWindow/Close");
    Run(2);
}

void JourneyTest::StartTown(std::string_view device) {
    Launch(device);
    SignInAsGuest();
    WaitForRegion();
}

void JourneyTest::EndSessionUnnoticed() {
    Await(Service<ITypedRequester>()->Send("signOut", {}, IConnection::kOrdinaryPriority, false));
}

std::string JourneyTest::MailedPin(std::string_view address) {
    const auto newest = [&] {
        std::string pin;
        if (!exists(server->MailboxPath())) return pin;
        const std::string mailbox = engine::ReadFile(server->MailboxPath());
        for (const auto& line : engine::Split(mailbox, '\n')) {
            if (const auto fields = engine::Split(line, '\t'); fields.size() == 2 && fields[0] == address)
                pin = fields[1];
        }
        return pin;
    };
    WaitUntil("a mail arrives", [&] { return !newest().empty(); });
    return newest();
}
