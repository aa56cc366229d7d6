#include "minigame/model/save/cloud_sync.h"

#include "foundation/storage/cashed_prefs.h"
#include "foundation/timing/time_utils.h"
#include "minigame/model/lootboxes/pending_lootboxes.h"
#include "minigame/ui/shuffle/shuffle_picks.h"
#include "server/protocol/own_link.h"
#include "state/account/login_manager.h"
#include "state/dragons/dragons_save_manager.h"

namespace Emberfold {
namespace {

using Patience = DragonsSaveManager::Patience;

constexpr int64_t kCloudBackupDelay = 900'000;
/// Between a failed try and the next, while the link stands: the first wait, and the longest.
constexpr int64_t kRetryDelay = 5'000;
constexpr int64_t kLongestRetry = kCloudBackupDelay;
/// The longest that a log-out waits for the server.
constexpr int64_t kLogOutPatience = 3'000;

/// A save that the device keeps for a user who is not playing now.
struct UserSave {
    int UserId = 0;
    int64_t LocalBackupTime = 0;
    int64_t ServerStamp = 0;
    OverridePrefs<>::Map Fields;
    JSON_FIELDS(UserSave, UserId, LocalBackupTime, ServerStamp, Fields)
};

/// A user who left this device owing the server their save, and the session to pay it under.
struct LeftOwing {
    int UserId = 0;
    ExpiringToken Session;
    JSON_FIELDS(LeftOwing, UserId, Session)
};

/// Of a save that the device keeps: its last change, and the copy that the server was last known to hold.
struct Stamps {
    int64_t localChange = 0;
    int64_t serverStamp = 0;

    /// This device has changed the save since it last heard from the server.
    bool Newer() const { return localChange > serverStamp; }
};

/// What the device knows of the road; read again at each entry.
struct Stored {
    /// Unix milliseconds of the synced map's last change, or of the server's copy last taken. A change is always
    /// stamped later than the copy that the server was last known to hold, whatever this device's clock says.
    CashedPrefs<int64_t> _localBackupTime{"Game_localBackupTime", 0};
    /// Whose save the device holds.
    CashedPrefs<int> _userId{"Game_userId", -1};
    /// Of the last ordinary backup's try.
    CashedPrefs<int64_t> _cloudBackupTime{"Game_cloudBackupTime", 0};
    /// The stamp of the copy that the server was last known to hold: the one taken from it or uploaded to it.
    CashedPrefs<int64_t> _serverStamp{"Game_serverStamp", 0};
    CashedPrefs<std::vector<UserSave>> _otherUsers{"Game_otherUsers"};
    CashedPrefs<std::vector<LeftOwing>> _leftOwing{"Game_leftOwing"};

    /// Of the save that the device keeps for this user, in play or put aside.
    std::optional<Stamps> Of(int userId) const {
        if (_userId.Value() == userId) return Stamps{_localBackupTime.Value(), _serverStamp.Value()};
        const auto& saves = _otherUsers.Value();
        const auto kept = std::ranges::find(saves, userId, &UserSave::UserId);
        if (kept == saves.end()) return std::nullopt;
        return Stamps{kept->LocalBackupTime, kept->ServerStamp};
    }
    OverridePrefs<>::Map FieldsOf(int userId) const {
        if (_userId.Value() == userId) return OverridePrefs<>::Collect();
        const auto& saves = _otherUsers.Value();
        const auto kept = std::ranges::find(saves, userId, &UserSave::UserId);
        return kept == saves.end() ? OverridePrefs<>::Map{} : kept->Fields;
    }
    /// The server now holds the copy of this user's save stamped so, wherever the device keeps that save now.
    void Acknowledge(int userId, int64_t stamp) {
        if (_userId.Value() == userId) return _serverStamp.SetValue(stamp);
        std::vector<UserSave> saves = _otherUsers.Value();
        const auto kept = std::ranges::find(saves, userId, &UserSave::UserId);
        if (kept == saves.end()) return;
        kept->ServerStamp = stamp;
        _otherUsers.SetValue(std::move(saves));
    }
};

/// Tries after a failure grow apart: the next waits 5 s, each after it twice as long as the one before, up to a quarter
/// of an hour, and up to a quarter longer at random, so that devices that failed together do not try again together.
struct Retry {
    std::optional<int64_t> failedAt;
    int64_t wait = 0;
    int failures = 0;

    void Failed() {
        const int64_t base = std::min(kRetryDelay << std::min(failures, 16), kLongestRetry);
        ++failures;
        const auto spread = static_cast<int64_t>(static_cast<double>(base) * 0.25 * Random::Shared().Value());
        wait = std::min(base + spread, kLongestRetry);
        failedAt = TimeUtils::UnixNowMs();
    }
    bool Waiting() const { return failedAt && TimeUtils::UnixNowMs() < *failedAt + wait; }
};

struct Road {
    Stored stored;
    /// Whom the debt below is owed for.
    std::optional<int> user;
    /// The entry owes the server an upload, found in this frame.
    std::optional<int64_t> owedSince;
    /// After failed uploads, failed reads of a running entry, and failed errands for a user who left owing.
    Retry upload;
    Retry read;
    Retry errand;
    /// The change whose upload found a copy on the server to leave there.
    std::optional<int64_t> leftFor;
    /// Of the last upload whose answer did not come: the server may hold it all the same.
    std::optional<std::pair<int, int64_t>> unanswered;
    bool uploading = false;

    /// This device has changed the save in play since it last heard from the server.
    bool Newer() const { return stored._localBackupTime.Value() > stored._serverStamp.Value(); }
    /// The device holds a change of this user's save that the server lacks and that no upload found overtaken.
    bool Owes(int userId) const {
        const auto kept = stored.Of(userId);
        return kept && kept->Newer() && (user != userId || leftFor != kept->localChange);
    }
    /// A copy that the server holds is this device's own upload, though its answer was lost: known as such, it is
    /// acknowledged, and no copy of another device's.
    void Recognise(int userId, const DragonsSaveManager::Save& cloud) {
        if (unanswered != std::pair(userId, cloud.Timestamp())) return;
        unanswered.reset();
        stored.Acknowledge(userId, cloud.Timestamp());
    }
};

Road& State() {
    return Global<Road>();
}

/// What the road owes belongs to one user: at a sign-in, or the run's start, the device's store is read again.
Road& For(std::optional<int> user) {
    Road& road = State();
    if (user == road.user) return road;
    // An upload or an errand still on its way ends by itself.
    const bool uploading = road.uploading;
    const Retry errand = road.errand;
    const auto unanswered = road.unanswered;
    road = {};
    road.user = user;
    road.uploading = uploading;
    road.errand = errand;
    road.unanswered = unanswered;
    return road;
}

/// The server's copy holds changes that this device has not seen: another device uploaded it since this one last
/// heard from the server. The two clocks are not compared, unless both devices changed the save meanwhile; then the
/// later change is kept.
bool TakesCopy(const Stamps& kept, const DragonsSaveManager::Save& cloud) {
    const int64_t uploaded = cloud.Timestamp();
    // An empty server is no other device's work.
    if (uploaded == 0 || uploaded == kept.serverStamp) return false;
    return !kept.Newer() || uploaded > kept.localChange;
}

bool TakesCopy(const Road& road, const DragonsSaveManager::Save& cloud) {
    return TakesCopy(Stamps{road.stored._localBackupTime.Value(), road.stored._serverStamp.Value()}, cloud);
}

/// The server refused the session itself: no later try can sign in with it.
bool Refused(const std::optional<Error>& error) {
    return error && error->code == "ERR_BAD_TOKEN";
}

} // namespace

CloudSync::CloudSync(std::shared_ptr<DragonsSaveManager> save, std::shared_ptr<LoginManager> login,
                     Ref<EngineEventsProvider> frames, std::shared_ptr<OwnLinks> links)
    : _save(std::move(save)), _login(std::move(login)), _frames(frames), _links(std::move(links)) {
    if (_frames) _frames->Updated().Add(this, &CloudSync::Update);
}

void CloudSync::Dispose() {
    if (_frames) _frames->Updated().Remove(this);
    if (const auto errand = std::exchange(_errand, nullptr)) errand->Dispose();
    DropSignedIn();
    _links = nullptr;
}

int CloudSync::Owner() {
    return State().stored._userId.Value();
}

std::optional<int> CloudSync::User() const {
    if (InEntry()) return _entryUserId;
    if (!_login->Login().Exists()) return std::nullopt;
    const std::optional<std::string>& token = _login->Token().Current().Token;
    if (!token || token->empty()) return std::nullopt;
    return _login->Login().Current().UserId;
}

Task<CloudSync::Entry> CloudSync::Merge(const Object& entry, int userId, std::function<void()> commit) {
    _entry = Ref<const Object>(entry);
    _entryUserId = userId;
    _commit = std::move(commit);
    _started = false;
    _read = false;
    const int number = ++_entries;
    For(userId).stored = {};
    const auto cloud = co_await _save->Get(userId);
    if (number != _entries || !_entry) co_return Entry::Unplayable;
    Road& road = State();
    Stored& stored = road.stored;
    const bool userChanged = stored._userId.Value() != userId;
    if (userChanged) road.owedSince.reset();
    if (!cloud) {
        // Tried again while the entry runs; until then nothing goes up from it.
        road.read.Failed();
        if (!userChanged) co_return Entry::Kept;
        co_return SwitchUser(userId) ? Entry::Replaced : Entry::Unplayable;
    }

    _read = true;
    road.read = {};
    Console::Info(Format(
        "userId:\nSave:{0}\nCurrent:{1}\nuserChanged: {2}\ntime:\nsave:{3}\nlocalBackup:{4}\nlocalBackupDeprecated:{5}",
        stored._userId.Value(), userId, userChanged, cloud->Timestamp(), stored._localBackupTime.Value(),
        cloud->Timestamp() > stored._localBackupTime.Value()));
    const bool ownSave = !userChanged || SwitchUser(userId);
    if (ownSave) road.Recognise(userId, *cloud);
    Entry result = userChanged ? Entry::Replaced : Entry::Kept;
    if (!ownSave || TakesCopy(road, *cloud)) {
        TakeCopy(cloud->Fields(), ownSave);
        stored._localBackupTime.SetValue(cloud->Timestamp());
        stored._serverStamp.SetValue(cloud->Timestamp());
        result = Entry::Replaced;
    }
    stored._userId.SetValue(userId);
    // A copy kept that the server has not acknowledged goes up at once: it may hold a payment whose upload failed.
    if (road.Newer() && !road.owedSince) road.owedSince = Time::Frame();
    co_return result;
}

bool CloudSync::SwitchUser(int userId) {
    Stored& stored = State().stored;
    std::vector<UserSave> saves = stored._otherUsers.Value();
    if (const int last = stored._userId.Value(); last != -1) {
        std::erase_if(saves, [&](const UserSave& kept) { return kept.UserId == last; });
        saves.push_back(
            {last, stored._localBackupTime.Value(), stored._serverStamp.Value(), OverridePrefs<>::Collect()});
    }
    const auto own = std::ranges::find(saves, userId, &UserSave::UserId);
    const bool found = own != saves.end();
    if (found) {
        OverridePrefs<>::Override(std::move(own->Fields));
        stored._localBackupTime.SetValue(own->LocalBackupTime);
        stored._serverStamp.SetValue(own->ServerStamp);
        stored._userId.SetValue(userId);
        saves.erase(own);
    }
    stored._otherUsers.SetValue(std::move(saves));
    return found;
}

void CloudSync::TakeCopy(const OverridePrefs<>::Map& copy, bool keepRecords) {
    OverridePrefs<>::Map taken = copy;
    for (const std::string_view key : {ShufflePicks::kSaveKey, PendingLootboxes::kSaveKey}) {
        const std::string name(key);
        taken.erase(name);
        if (const Json* own = OverridePrefs<>(name).TryGetValue(); own && keepRecords) taken[name] = *own;
    }
    OverridePrefs<>::Override(std::move(taken));
}

Task<bool> CloudSync::NewerOnServer() {
    // Once asked, the question stands until a read lands.
    _unheard = true;
    if (!_started || _asking || State().read.Waiting() || !_save->Reachable()) co_return false;
    const int number = _entries;
    _asking = true;
    const auto cloud = co_await _save->Get(_entryUserId, Patience::Once);
    if (number != _entries) co_return false;
    _asking = false;
    Road& road = State();
    if (!cloud) road.read.Failed();
    if (!cloud) co_return false;
    _unheard = false;
    road.read = {};
    if (!_started || road.stored._userId.Value() != _entryUserId) co_return false;
    road.Recognise(_entryUserId, *cloud);
    // Judged with the last change as it is now: one made while the answer was on its way is newer still.
    if (TakesCopy(road, *cloud)) co_return true;
    if (!std::exchange(_read, true) && road.Newer() && !road.owedSince) road.owedSince = Time::Frame();
    co_return false;
}

void CloudSync::Stop(const Object& entry) {
    if (_entry != Ref<const Object>(entry)) return;
    _entry = {};
    _commit = nullptr;
    _started = false;
    _read = false;
    _unheard = false;
    _asking = false;
    ++_entries;
}

void CloudSync::StampLocalChange() {
    if (!_started || OverridePrefs<>::ClockWork::Running()) return;
    Stored& stored = State().stored;
    // Never earlier than a change before it, whatever the clock says now: the server may hold that change as this
    // device's upload, and a later one stamped earlier would be taken for another device's work.
    stored._localBackupTime.SetValue(
        std::max({TimeUtils::UnixNowMs(), stored._serverStamp.Value() + 1, stored._localBackupTime.Value() + 1}));
    stored._userId.SetValue(_entryUserId);
}

void CloudSync::Update() {
    const std::optional<int> user = User();
    Road& road = For(user);
    // A link that comes back is tried at once, and again 5 s after a failure.
    if (const bool linked = _save->Linked(); std::exchange(_linked, linked) != linked && linked) {
        road.upload = {};
        road.read = {};
        road.errand = {};
    }
    PayLeftOwing(user);
    // The errand for this user ends before the road pays for them.
    if (!user || road.uploading || road.upload.Waiting() || _errandUser == user) return;
    if (InEntry()) {
        if (!_started || !_read || !road.owedSince || *road.owedSince >= Time::Frame()) return;
        if (_save->Reachable()) Upload().Detach();
        return;
    }
    // Outside Emberfold nothing changes the saves, so whatever the user's holds that the server lacks is owed, whether
    // it is the save in play or one put aside when another user played.
    if (road.Owes(*user) && _save->Reachable()) Send(*user, false).Detach();
}

Task<> CloudSync::Backup() {
    if (!_started) co_return;
    Road& road = State();
    if (!road.owedSince) {
        if (TimeUtils::UnixNowMs() - kCloudBackupDelay < road.stored._cloudBackupTime.Value()) co_return;
        // Before the upload, so that a failed one waits its turn too.
        road.stored._cloudBackupTime.SetValue(TimeUtils::UnixNowMs());
    }
    co_await Upload();
}

Task<bool> CloudSync::Upload() {
    Road& road = State();
    if (!InEntry() || !_read || road.stored._userId.Value() != _entryUserId) co_return false;
    if (_commit) _commit();
    if (!_save->Reachable()) {
        if (road.Newer() && !road.owedSince) road.owedSince = Time::Frame();
        co_return false;
    }
    co_return co_await Send(_entryUserId, true);
}

Task<bool> CloudSync::Send(int userId, bool patient, CancellationToken late) {
    const Patience patience = patient ? Patience::Repeatable : Patience::Once;
    Road& road = State();
    road.owedSince.reset();
    road.uploading = true;
    // Read first: a newer copy is another device's work, which this one has not seen.
    const auto cloud = co_await _save->Get(userId, patience);
    Road& after = State();
    if (cloud) after.Recognise(userId, *cloud);
    // The device still keeps a save of the user whose session this is: the upload carries it as it is then.
    const auto kept = after.stored.Of(userId);
    const bool same = kept && _login->Login().Exists() && _login->Login().Current().UserId == userId;
    const bool leave = cloud && kept && TakesCopy(*kept, *cloud);
    bool landed = false;
    if (cloud && same && !leave && !late.IsCancelled()) {
        // Stamped with this device's last change, so that a copy it did not change never wins over changes made since
        // on another device.
        const int64_t stamp = kept->localChange;
        landed = co_await _save->Set(userId, stamp, after.stored.FieldsOf(userId), patience);
        if (landed) State().stored.Acknowledge(userId, stamp);
        if (!landed) State().unanswered = std::pair(userId, stamp);
    }
    Road& done = State();
    done.uploading = false;
    if (leave) done.leftFor = kept->localChange;
    if (landed || leave || !same) {
        done.upload = {};
    } else {
        done.upload.Failed();
        if (InEntry() && !done.owedSince) done.owedSince = Time::Frame();
    }
    co_return landed;
}

void CloudSync::UploadSoon() {
    State().owedSince = Time::Frame();
}

bool CloudSync::Owed(int userId) const {
    return State().Owes(userId) || _save->HasUnsentLevels(userId);
}

Task<> CloudSync::UploadUnsent(int userId, ExpiringToken session) {
    State().stored = {};
    if (!Owed(userId)) co_return;
    // Stored before any wait, in the frame that forgets the session: a quit or a kill during the wait still finds it.
    if (session.IsValid()) KeepLeftOwing(userId, std::move(session));
    if (State().Owes(userId) && _save->Reachable()) {
        _leaving = userId;
        CancellationSource late;
        co_await WhenAny(Send(userId, false, late.Token()), engine::Delay(kLogOutPatience));
        late.Cancel();
        _leaving.reset();
    }
    if (!Owed(userId)) SettleLeftOwing(userId);
}

void CloudSync::KeepLeftOwing(int userId, ExpiringToken session) {
    Stored& stored = State().stored;
    std::vector<LeftOwing> owing = stored._leftOwing.Value();
    std::erase_if(owing, [&](const LeftOwing& left) { return left.UserId == userId; });
    owing.push_back({userId, std::move(session)});
    stored._leftOwing.SetValue(std::move(owing));
}

void CloudSync::SettleLeftOwing(int userId) {
    Stored& stored = State().stored;
    std::vector<LeftOwing> owing = stored._leftOwing.Value();
    if (std::erase_if(owing, [&](const LeftOwing& left) { return left.UserId == userId; }) > 0)
        stored._leftOwing.SetValue(std::move(owing));
}

void CloudSync::PayLeftOwing(std::optional<int> signedIn) {
    Road& road = State();
    Stored& stored = road.stored;
    if (stored._leftOwing.Value().empty()) return DropSignedIn();
    // A user signed in here again is paid for by the road itself; a session no longer valid can pay for nobody.
    std::vector<LeftOwing> owing = stored._leftOwing.Value();
    const auto settled = std::erase_if(owing, [&](const LeftOwing& left) {
        return left.UserId == signedIn || !left.Session.IsValid() || !Owed(left.UserId);
    });
    if (settled > 0) stored._leftOwing.SetValue(owing);
    if (_signedIn && std::ranges::find(owing, _signedIn->user, &LeftOwing::UserId) == owing.end()) DropSignedIn();
    // While a log-out waits for its own upload, that upload pays first.
    if (owing.empty() || !_links || _errand || _leaving || road.errand.Waiting() || !_save->Linked()) return;
    Errand(owing.front().UserId, owing.front().Session).Detach();
}

void CloudSync::DropSignedIn() {
    if (const auto kept = std::exchange(_signedIn, std::nullopt)) kept->link->Dispose();
}

Task<> CloudSync::Errand(int userId, ExpiringToken session) {
    // A link still signed in as this user from the last try is used again, so that no try signs in afresh.
    std::shared_ptr<OwnLink> link;
    if (_signedIn && _signedIn->user == userId && !_signedIn->link->Lost()) {
        link = std::exchange(_signedIn, std::nullopt)->link;
    } else {
        DropSignedIn();
    }
    const bool wasSignedIn = link != nullptr;
    if (!link) link = _links->Open();
    _errand = link;
    _errandUser = userId;
    // Whether the upload is still for the errand to make: not once the user has signed in here again.
    const auto stillOwed = [this, userId, link] { return _errand == link && User() != userId && Owed(userId); };
    bool done = false;
    bool signedIn = wasSignedIn;
    if (!signedIn && co_await link->Open() && stillOwed()) {
        const auto answer = co_await LoginManager::SignInAside(link->Requester(), session.Token.value_or(""));
        // A session that the server refuses, or that is another user's, can pay for nothing.
        done = Refused(answer.Error) || (answer.Success && answer.Result != userId);
        signedIn = answer.Success && !done;
        if (signedIn) link->SignedIn();
    }
    if (signedIn && stillOwed()) {
        // The castles that the user took here count for the prize wherever the user plays next.
        co_await _save->SendLevels(userId, link->Requester());
        const auto cloud = co_await DragonsSaveManager::Read(link->Requester());
        if (cloud) State().Recognise(userId, *cloud);
        const auto kept = State().stored.Of(userId);
        if (!State().Owes(userId)) {
            done = !_save->HasUnsentLevels(userId);
        } else if (cloud && kept && stillOwed()) {
            // The same rule as the road's: another device's later work stays on the server.
            const bool leave = TakesCopy(*kept, *cloud);
            bool landed = false;
            if (!leave) {
                landed = co_await DragonsSaveManager::Write(link->Requester(), userId, kept->localChange,
                                                            State().stored.FieldsOf(userId));
            }
            if (landed) State().stored.Acknowledge(userId, kept->localChange);
            if (!leave && !landed) State().unanswered = std::pair(userId, kept->localChange);
            done = (leave || landed) && !_save->HasUnsentLevels(userId);
        }
    }
    if (_errand != link) {
        link->Dispose();
        co_return;
    }
    _errand = nullptr;
    _errandUser.reset();
    Road& road = State();
    if (!done) {
        road.errand.Failed();
        // Signed in, the link waits for the next try while it stands.
        if (signedIn && !link->Lost()) {
            _signedIn = SignedInLink{userId, link};
        } else {
            link->Dispose();
        }
        co_return;
    }
    link->Dispose();
    road.errand = {};
    SettleLeftOwing(userId);
}

} // namespace Emberfold
