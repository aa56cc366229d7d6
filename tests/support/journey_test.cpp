/*
 * Runs the application beside a server of its own, with the files of both under one temporary
 * folder: a subfolder for each device name, and `server` next to them. A device must therefore not
 * be called `server` or `elsewhere`. BeforeFrame polls the servers, so they are driven by the
 * frames that a test step runs. Checks of what was stored open the databases directly, past the
 * running game. Keep copies the folders into memory, and Restore ends both sides before it writes
 * such a copy back.
 */
#include "support/journey_test.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/database.h"
#include "engine/scene/runtime.h"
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
    // `emplace` destroys a server that still stands before it builds the next. The data folder is
    // the same each time, which is how the world survives a restart.
    server.emplace(
        standins::LocalServer::Options{.dataFolder = folder.Path() / "server", .port = _port.Number(), .cheats = true});
    // Kept apart from the server, so that Launch still has an address while the server is stopped.
    _url = server->Url();
}

void JourneyTest::StartElsewhere() {
    elsewhere.emplace(standins::LocalServer::Options{.dataFolder = folder.Path() / "elsewhere", .cheats = true});
    elsewhere->SetInterference([this](std::string text, const standins::LocalServer::Send& send) {
        // The action is read first, because the text is moved away on the next line.
        elsewhereSent.push_back(engine::Json::Parse(text)["action"].AsString());
        send(std::move(text));
    });
}

void JourneyTest::BeforeFrame() {
    // Comes before the polls, so a Keep made here sees the folders before the servers do this
    // frame's work, and an exception leaves them unpolled.
    if (watchFrames) watchFrames(FramePoint::Between);
    if (server) server->Poll();
    if (elsewhere) elsewhere->Poll();
}

void JourneyTest::Launch(std::string_view device, std::string url) {
    // The first launch finds false and starts directly; each later one finds true and ends the
    // previous run first.
    if (std::exchange(_launched, true)) RestartEngine();
    WatchCommits();
    ::Launch({.dataFolder = folder.Path() / device, .serverUrl = url.empty() ? _url : url, .debugMenu = debugMenu});
}

void JourneyTest::WatchCommits() {
    // Before the launch, so that it comes before every store's own hook.
    engine::Runtime::EachFrame(engine::Runtime::Phase::Commit, &_hooks, [this] {
        // Looked up in each frame, not at launch, so a test may set or clear `watchFrames` while
        // the game runs.
        if (watchFrames) watchFrames(FramePoint::Unwritten);
    });
}

void JourneyTest::SignInAsGuest() {
    Tap("ui_play_as_guest");
    const auto& player = Service<LoginManager>()->Login();
    // Exists is asked first, so Current is not read before there is a player.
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
    // Looked at once and not awaited: the invitation may never come, and waiting for it would then
    // fail the test.
    if (Shows("CompetitionsAvalableWindow")) Tap("CompetitionsAvalableWindow/Close");
    Run(2);
}

void JourneyTest::StartTown(std::string_view device) {
    Launch(device);
    SignInAsGuest();
    WaitForRegion();
}

void JourneyTest::EndSessionUnnoticed() {
    // Goes straight to the requester and not through LoginManager, which is why the game does not
    // notice.
    Await(Service<ITypedRequester>()->Send("signOut", {}, IConnection::kOrdinaryPriority, false));
}

void JourneyTest::LogOut() {
    Tap("Settings");
    Tap("SettingsWindow/ui_log_out");
    Tap("ui_log_out_accept");
}

std::string JourneyTest::MailedPin(std::string_view address) {
    const auto newest = [&] {
        std::string pin;
        if (!exists(server->MailboxPath())) return pin;
        const std::string mailbox = engine::ReadFile(server->MailboxPath());
        for (const auto& line : engine::Split(mailbox, '\n')) {
            // A line is an address, a tab and a PIN. The loop runs on to the end so that the last
            // match wins: after 1111 and then 2222 for one address, the result is 2222.
            if (const auto fields = engine::Split(line, '\t'); fields.size() == 2 && fields[0] == address)
                pin = fields[1];
        }
        return pin;
    };
    WaitUntil("a mail arrives", [&] { return !newest().empty(); });
    return newest();
}

namespace {

namespace fs = std::filesystem;

/// The JSON in the first column of the query's first row, or a null.
engine::Json StoredJson(const fs::path& file, const std::string& sql,
                        std::initializer_list<engine::Database::Value> key) {
    if (!fs::exists(file)) return {};
    engine::Database database(file);
    const auto rows = database.Run(sql, key);
    // The column must hold text; std::get throws for a number or a null.
    return rows.empty() ? engine::Json() : engine::Json::Parse(std::get<std::string>(rows.front().front()));
}

/// SQLite's shared-memory index is left out: the first connection to open a database builds it afresh from the log.
void Read(const fs::path& folder, const fs::path& under, JourneyTest::Moment& moment) {
    if (!fs::exists(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().string().ends_with("-shm")) continue;
        // The prefix keeps the two folders apart in one map: server.db, read with `under` as
        // "server", is filed as "server/server.db".
        moment.files[under / fs::relative(entry.path(), folder)] = engine::ReadFile(entry.path());
    }
}

void Write(const JourneyTest::Moment& moment, const fs::path& under, const fs::path& folder) {
    // Files that appeared after the moment must go as well. A newer write-ahead log left beside an
    // older database would not belong to it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [path, bytes] : moment.files) {
        // The first part of the path tells whose file it is: "server/server.db" is skipped while
        // the device's folder is written, and loses its "server" when its own turn comes.
        if (*path.begin() != under) continue;
        const fs::path file = folder / path.lexically_relative(under);
        fs::create_directories(file.parent_path());
        engine::WriteFileAtomically(file, bytes);
    }
}

} // namespace

engine::Json JourneyTest::ServerRecord(std::string_view kind, int id) const {
    return StoredJson(folder.Path() / "server" / "server.db", "SELECT json FROM records WHERE kind = ? AND id = ?",
                      {std::string(kind), int64_t{id}});
}

engine::Json JourneyTest::ServerDragonsSave(int userId) const {
    return StoredJson(folder.Path() / "server" / "server.db", "SELECT json FROM dragons_saves WHERE user = ?",
                      {int64_t{userId}});
}

std::string JourneyTest::StoredPreference(std::string_view device, std::string_view key) const {
    const fs::path file = folder.Path() / device / "preferences.db";
    if (!fs::exists(file)) return {};
    engine::Database database(file);
    const auto rows = database.Run("SELECT value FROM preferences WHERE key = ?", {std::string(key)});
    return rows.empty() ? std::string() : std::get<std::string>(rows.front().front());
}

JourneyTest::Moment JourneyTest::Keep(std::string_view device) const {
    Moment moment{.unixMs = wallClock.UnixMs()};
    Read(folder.Path() / device, "device", moment);
    Read(folder.Path() / "server", "server", moment);
    return moment;
}

std::map<std::string, std::string> JourneyTest::Moment::DeviceReads() const {
    const TempFolder copy;
    // Works on a copy, since opening a database may change its files. The write-ahead log is
    // copied too, so preferences that are still only in the log are read.
    Write(*this, "device", copy.Path());
    std::map<std::string, std::string> reads;
    for (const auto& entry : fs::recursive_directory_iterator(copy.Path())) {
        const std::string path = fs::relative(entry.path(), copy.Path()).generic_string();
        // The prefix also leaves out the database's log, whose bytes may differ while the
        // preferences are the same.
        if (entry.is_regular_file() && !path.starts_with("preferences.db"))
            reads["file " + path] = engine::ReadFile(entry.path());
    }
    if (fs::exists(copy.Path() / "preferences.db")) {
        engine::Database database(copy.Path() / "preferences.db");
        for (auto& row : database.Run("SELECT key, value FROM preferences"))
            reads["key " + std::get<std::string>(row[0])] = std::get<std::string>(row[1]);
    }
    return reads;
}

void JourneyTest::Restore(const Moment& moment, std::string_view device) {
    // Game and server both have to be down before their folders are replaced, or an open database
    // could go on using the files that were removed.
    Kill();
    StopServer();
    Write(moment, "device", folder.Path() / device);
    Write(moment, "server", folder.Path() / "server");
    // A moment at 5,000 ms restored at 12,000 ms shifts the clock by -7 seconds. This precedes
    // StartServer, so the server starts at the restored time.
    wallClock.Shift(static_cast<double>(moment.unixMs - wallClock.UnixMs()) / 1000);
    StartServer();
    // Makes the next Launch restart the engine, even if this fixture has not launched before and
    // the moment came from elsewhere.
    _launched = true;
}
