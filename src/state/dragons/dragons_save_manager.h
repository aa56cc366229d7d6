#pragma once

#include <map>

#include "foundation/di/injectable.h"
#include "foundation/storage/cashed_prefs.h"
#include "state/manager_base.h"

/// Emberfold's save on the game server, and the reward that its levels earn in the main game.
class DragonsSaveManager : public ManagerBase {
public:
    static constexpr int MinRewardLevel = 3;

    struct Save {
        /// Named JSON objects.
        using Sections = OrderedMap<std::string, Json>;

        int _userId = 0;
        int64_t _timestamp = 0;
        Sections _fields;

        int UserId() const { return _userId; }
        int64_t Timestamp() const { return _timestamp; }
        const Sections& Fields() const { return _fields; }
        JSON_FIELDS(Save, _userId, _timestamp, _fields)
    };

    struct Request {
        Save data;
        JSON_FIELDS(Request, data)
    };

    struct Response {
        int userId = 0;
        Save data;
        JSON_FIELDS(Response, userId, data)
    };

    struct RewardStatus {
        int64_t Claimed = 0;
        int64_t NextClaim = 0;
        bool IsReady = false;
        int UserId = 0;

        bool Ready(int64_t nowMs) const { return IsReady || NextClaim < nowMs; }
        JSON_FIELDS(RewardStatus, Claimed, NextClaim, IsReady, UserId)
    };

    /// The level last reached, kept on the device.
    struct ClaimData {
        int UserId = 0;
        int Level = 0;
        bool Claimed = false;

        JSON_FIELDS(ClaimData, UserId, Level, Claimed)
    };

    /// A level reached that the server has not yet been heard to count, with the id that its every sending carries.
    struct UnsentLevel {
        int UserId = 0;
        std::string Id;

        JSON_FIELDS(UnsentLevel, UserId, Id)
    };

    /// How long a read or an upload keeps trying.
    enum class Patience {
        /// Sent again when unanswered; the last time-out opens the lost-connection window.
        Repeatable,
        /// One try, and no window: for a moment when the player must not be kept waiting.
        Once,
    };

    using ManagerBase::ManagerBase;

    /// The server's copy as it is now: every call asks the server, so that an upload from another device made since the
    /// last read is seen. An empty save when the server holds none. No value means that the read failed: the server may
    /// hold a save, so do not upload over it.
    Task<std::optional<Save>> Get(int userId, Patience patience = Patience::Repeatable);
    Task<bool> Set(int userId, int64_t timestamp, Save::Sections fields, Patience patience = Patience::Repeatable);
    /// The same two over a link of another sign-in than the game's, as one try each; reading counts no castle.
    static Task<std::optional<Save>> Read(std::shared_ptr<ITypedRequester> link);
    static Task<bool> Write(std::shared_ptr<ITypedRequester> link, int userId, int64_t timestamp,
                            Save::Sections fields);
    /// Whether a request can reach the server now: the connection stands and the player is signed in on it. Always
    /// true for a manager made without the connection.
    bool Reachable() const;
    /// Whether the game's connection stands, signed in or not.
    bool Linked() const { return !_connection || _connected; }

    /// The count is kept until the server has answered it, and sent again whenever the player's save or status is read.
    /// Counts sent with one id count once, so two devices that claim one castle may share its id.
    void SetLevel(int userId, int level, std::string countId = {});
    /// The level that this user last reached here.
    int CurrentLevel(int userId) const;
    /// Once the user has reached the least rewarded level here, the server decides whenever its status can tell: asked
    /// once the claim time had come and after every castle counted here for the user had been answered, it says
    /// whether a prize waits, whoever took the castles and wherever it was collected. Until then, a level reached here
    /// that the device has not seen claimed.
    bool CanClaim(int userId, int lastClaimedLevel) const;
    /// The user's castles counted here go first.
    Task<bool> Claim(int userId);
    /// Sends each unsent count of the user that is not already on its way, and waits for all of them: over the game's
    /// link, or over `link`, another signed in as that user.
    Task<> SendLevels(int userId, std::shared_ptr<ITypedRequester> link = nullptr);
    bool HasUnsentLevels(int userId) const;

    const IUpdatable<RewardStatus>& Status() const { return _status; }
    /// A failed read gives the empty status and publishes nothing. A status read while a castle of its user was still
    /// to be counted is read again once the server has answered the counts.
    Task<RewardStatus> UpdateStatus();

private:
    void Construct(std::shared_ptr<IConnection> connection);
    INJECT(Construct);
    void OnDisposing() override;

    /// Forgets the count once the server has answered it.
    Task<> SendLevel(std::string id, std::shared_ptr<ITypedRequester> link);
    /// Once the server has answered the user's counts, asks for the status again.
    Task<> UpdateStatusOnceCounted(int userId);

    /// The status held, when it tells whether a prize waits for this user.
    const RewardStatus* Decisive(int userId) const;
    /// The user's own record, or the one record of an older device when it is the user's.
    std::optional<ClaimData> Reached(int userId) const;
    /// Stores the user's record; `last` when it is the level last reached on the device.
    void Keep(const ClaimData& reached, bool last);

    Updatable<RewardStatus> _status;
    /// When the last status was asked for, by the corrected clock.
    int64_t _statusAskedMs = 0;
    /// Whether the server had answered every count of the status's user when that status was asked for.
    bool _statusCounted = false;
    /// How many counts were made in this run, to tell whether one was made while a status was on its way.
    int _levelsSet = 0;
    /// The level last reached on the device, by whichever user.
    CashedPrefs<ClaimData> _claimData{"DragonsSaveManager_claimData", {}};
    /// The level that each user last reached on the device.
    CashedPrefs<std::vector<ClaimData>> _claims{"DragonsSaveManager_claims", {}};
    CashedPrefs<std::vector<UnsentLevel>> _unsentLevels{"DragonsSaveManager_unsentLevels", {}};
    /// By id, the counts on their way, until the server has answered them.
    std::map<std::string, Task<>> _sending;
    std::shared_ptr<IConnection> _connection;
    bool _connected = false;
};

STORED_TYPE_NAME(DragonsSaveManager::ClaimData, "ClaimData");
