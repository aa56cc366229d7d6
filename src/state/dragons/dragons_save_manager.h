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
    /// Whether a request can reach the server now: the connection stands and the player is signed in on it. Always
    /// true for a manager made without the connection.
    bool Reachable() const;

    /// The count is kept until the server has answered it, and sent again whenever the player's save or status is read.
    /// Counts sent with one id count once, so two devices that claim one castle may share its id.
    void SetLevel(int userId, int level, std::string countId = {});
    int CurrentLevel() const;
    /// A level reached here that the device has not seen claimed, unless the server has since said that no prize waits:
    /// a prize collected on another device is marked on no record of this one.
    bool CanClaim(int userId, int lastClaimedLevel) const;
    Task<bool> Claim();

    const IUpdatable<RewardStatus>& Status() const { return _status; }
    /// A failed read gives the empty status and publishes nothing.
    Task<RewardStatus> UpdateStatus();

private:
    void Construct(std::shared_ptr<IConnection> connection);
    INJECT(Construct);
    void OnDisposing() override;

    /// Sends each unsent count of the user that is not already on its way, and waits for all of them.
    Task<> SendLevels(int userId);
    /// Forgets the count once the server has answered it.
    Task<> SendLevel(std::string id);

    Updatable<RewardStatus> _status;
    /// When the last status was asked for, by the corrected clock.
    int64_t _statusAskedMs = 0;
    CashedPrefs<ClaimData> _claimData{"DragonsSaveManager_claimData", {}};
    CashedPrefs<std::vector<UnsentLevel>> _unsentLevels{"DragonsSaveManager_unsentLevels", {}};
    /// By id, the counts on their way, until the server has answered them.
    std::map<std::string, Task<>> _sending;
    std::shared_ptr<IConnection> _connection;
    bool _connected = false;
};

STORED_TYPE_NAME(DragonsSaveManager::ClaimData, "ClaimData");
