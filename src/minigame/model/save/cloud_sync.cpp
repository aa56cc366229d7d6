#include "minigame/model/save/cloud_sync.h"

#include "foundation/storage/cashed_prefs.h"
#include "foundation/timing/time_utils.h"
#include "minigame/model/lootboxes/pending_lootboxes.h"
#include "minigame/ui/shuffle/shuffle_picks.h"
#include "state/dragons/dragons_save_manager.h"

namespace Emberfold {
namespace {

constexpr int64_t kCloudBackupDelay = 900'000;
/// Between a failed try and the next, while the link stands.
constexpr int64_t kRetryDelay = 5'000;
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

/// What the device knows of the road; read again at each entry.
struct Stored {
    /// Unix milliseconds of the synced map's last change, or of the server's copy last taken.
    CashedPrefs<int64_t> _localBackupTime{"Game_localBackupTime", 0};
    /// Whose save the device holds.
    CashedPrefs<int> _userId{"Game_userId", -1};
    /// Of the last ordinary backup's try.
    CashedPrefs<int64_t> _cloudBackupTime{"Game_cloudBackupTime", 0};
    /// The stamp of the copy that the server was last known to hold: the one taken from it or uploaded to it.
    CashedPrefs<int64_t> _serverStamp{"Game_serverStamp", 0};
    CashedPrefs<std::vector<UserSave>> _otherUsers{"Game_otherUsers"};
};

struct Road {
    Stored stored;
    /// The device owes the server an upload, found in this frame.
    std::optional<int64_t> owedSince;
    /// When the last try failed.
    std::optional<int64_t> failedAt;
    bool uploading = false;

    bool Newer() const { return stored._localBackupTime.Value() > stored._serverStamp.Value(); }
};

Road& State() {
    return Global<Road>();
}

/// The server's copy holds changes that this device has not seen: made on another device after its last change here.
bool Outdated(const Stored& stored, const DragonsSaveManager::Save& cloud) {
    return cloud.Timestamp() > stored._localBackupTime.Value();
}

} // namespace

CloudSync::CloudSync(const Object& owner, std::shared_ptr<DragonsSaveManager> save, int userId,
                     std::function<void()> commit)
    : _owner(owner), _save(std::move(save)), _currentUserId(userId), _commit(std::move(commit)) {}

int CloudSync::Owner() {
    return State().stored._userId.Value();
}

Task<CloudSync::Entry> CloudSync::Merge() {
    State().stored = {};
    const auto cloud = co_await _save->Get(_currentUserId);
    if (!_owner) co_return Entry::Unplayable;
    Road& road = State();
    Stored& stored = road.stored;
    const bool userChanged = stored._userId.Value() != _currentUserId;
    if (userChanged) road.owedSince.reset();
    if (!cloud) {
        if (!userChanged) co_return Entry::Kept;
        co_return SwitchUser() ? Entry::Replaced : Entry::Unplayable;
    }

    _read = true;
    Console::Info(Format(
        "userId:\nSave:{0}\nCurrent:{1}\nuserChanged: {2}\ntime:\nsave:{3}\nlocalBackup:{4}\nlocalBackupDeprecated:{5}",
        stored._userId.Value(), _currentUserId, userChanged, cloud->Timestamp(), stored._localBackupTime.Value(),
        cloud->Timestamp() > stored._localBackupTime.Value()));
    const bool ownSave = !userChanged || SwitchUser();
    Entry entry = userChanged ? Entry::Replaced : Entry::Kept;
    if (!ownSave || Outdated(stored, *cloud)) {
        TakeCopy(cloud->Fields(), ownSave);
        stored._localBackupTime.SetValue(cloud->Timestamp());
        stored._serverStamp.SetValue(cloud->Timestamp());
        entry = Entry::Replaced;
    }
    stored._userId.SetValue(_currentUserId);
    // A copy kept that the server has not acknowledged goes up at once: it may hold a payment whose upload failed.
    if (road.Newer() && !road.owedSince) road.owedSince = Time::Frame();
    co_return entry;
}

bool CloudSync::SwitchUser() {
    Stored& stored = State().stored;
    std::vector<UserSave> saves = stored._otherUsers.Value();
    if (const int last = stored._userId.Value(); last != -1) {
        std::erase_if(saves, [&](const UserSave& kept) { return kept.UserId == last; });
        saves.push_back(
            {last, stored._localBackupTime.Value(), stored._serverStamp.Value(), OverridePrefs<>::Collect()});
    }
    const auto own = std::ranges::find(saves, _currentUserId, &UserSave::UserId);
    const bool found = own != saves.end();
    if (found) {
        OverridePrefs<>::Override(std::move(own->Fields));
        stored._localBackupTime.SetValue(own->LocalBackupTime);
        stored._serverStamp.SetValue(own->ServerStamp);
        stored._userId.SetValue(_currentUserId);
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
    if (!_started || _askedFrame == Time::Frame() || !_save->Reachable()) co_return false;
    _askedFrame = Time::Frame();
    const auto cloud = co_await _save->Get(_currentUserId, DragonsSaveManager::Patience::Once);
    if (!_owner || !_started || !cloud) co_return false;
    // Compared with the last change as it is now: one made while the answer was on its way is newer still.
    const Stored& stored = State().stored;
    co_return stored._userId.Value() == _currentUserId&& Outdated(stored, *cloud);
}

void CloudSync::Stop() {
    _started = false;
    _read = false;
}

void CloudSync::StampLocalChange() {
    if (!_started || OverridePrefs<>::ClockWork::Running()) return;
    State().stored._localBackupTime.SetValue(TimeUtils::UnixNowMs());
    State().stored._userId.SetValue(_currentUserId);
}

void CloudSync::Update() {
    const Road& road = State();
    if (!_started || !_read || !road.owedSince || *road.owedSince >= Time::Frame() || road.uploading) return;
    if (road.failedAt && TimeUtils::UnixNowMs() < *road.failedAt + kRetryDelay) return;
    if (!_save->Reachable()) return;
    Upload().Detach();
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
    if (!_read || road.stored._userId.Value() != _currentUserId) co_return false;
    if (_commit) _commit();
    if (!_save->Reachable()) {
        if (road.Newer() && !road.owedSince) road.owedSince = Time::Frame();
        co_return false;
    }
    road.owedSince.reset();
    road.uploading = true;
    // Stamped with this device's last change, so that a copy it did not change never wins over changes made since on
    // another device.
    const int64_t stamp = road.stored._localBackupTime.Value();
    const bool landed = co_await _save->Set(_currentUserId, stamp, OverridePrefs<>::Collect());
    Road& after = State();
    after.uploading = false;
    if (landed) {
        after.failedAt.reset();
        if (after.stored._userId.Value() == _currentUserId) after.stored._serverStamp.SetValue(stamp);
    } else {
        after.failedAt = TimeUtils::UnixNowMs();
        if (!after.owedSince) after.owedSince = Time::Frame();
    }
    co_return landed;
}

void CloudSync::UploadSoon() {
    State().owedSince = Time::Frame();
}

Task<> CloudSync::UploadUnsent(std::shared_ptr<DragonsSaveManager> save, int userId) {
    State().stored = {};
    const Stored& stored = State().stored;
    const int64_t stamp = stored._localBackupTime.Value();
    if (stored._userId.Value() != userId || stamp <= stored._serverStamp.Value() || !save->Reachable()) co_return;
    CancellationSource late;
    co_await WhenAny(SendUnsent(std::move(save), userId, stamp, late.Token()), engine::Delay(kLogOutPatience));
    late.Cancel();
}

Task<bool> CloudSync::SendUnsent(std::shared_ptr<DragonsSaveManager> save, int userId, int64_t stamp,
                                 CancellationToken late) {
    // A newer copy is another device's work, which this one has not seen.
    const auto cloud = co_await save->Get(userId, DragonsSaveManager::Patience::Once);
    if (!cloud || cloud->Timestamp() > stamp || late.IsCancelled()) co_return false;
    if (!co_await save->Set(userId, stamp, OverridePrefs<>::Collect(), DragonsSaveManager::Patience::Once)) {
        co_return false;
    }
    if (State().stored._userId.Value() == userId) State().stored._serverStamp.SetValue(stamp);
    co_return true;
}

} // namespace Emberfold
