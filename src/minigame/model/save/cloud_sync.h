#pragma once

#include "foundation/hooks/engine_events_provider.h"
#include "foundation/prelude.h"
#include "minigame/model/save/override_prefs.h"
#include "state/account/expiring_token.h"

class DragonsSaveManager;
class LoginManager;
class OwnLink;
class OwnLinks;

namespace Emberfold {

/// The save's road between this device and the server, and its one rule: the device knows which copy the server last
/// acknowledged, and whatever it holds that is newer it owes the server. It pays that debt as soon as the link allows,
/// wherever the game stands: at the entry, after a payment, again after a failed try, in the town, after a restart.
/// Before every upload it reads the server's copy, and leaves there one that another device uploaded since this device
/// last heard from the server, unless this device has changed the save too and later. It also keeps the saves of the
/// users who are not playing now.
///
/// One lives for the run, since what the device owes outlives Emberfold's scene. It pays for the signed-in user over
/// the game's link, whether that user's save is the one in play or one put aside; for a user who left owing it, under
/// that user's own session, on a link of its own. What it knows is stored on the device, so a restart, or a start after
/// a kill, finds the debt again.
class CloudSync final : public Object, public IDisposable {
public:
    /// How the entry found the save.
    enum class Entry {
        /// There is no save that this player may safely play.
        Unplayable,
        Kept,
        /// Another copy replaced it: the server's, or the one that the device kept for this user.
        Replaced,
    };

    /// Without the frames, `Update` waits to be called; without the links, nothing is paid for a user who left.
    CloudSync(std::shared_ptr<DragonsSaveManager> save, std::shared_ptr<LoginManager> login,
              Ref<EngineEventsProvider> frames, std::shared_ptr<OwnLinks> links);
    void Dispose() override;

    /// Whose save the device holds, or -1.
    static int Owner();

    /// An entry into Emberfold by `userId` begins: reads the server's copy as it is now, and settles which copy to
    /// play. `commit` writes what is not yet in the synced map before each upload. The entry's end stops the merge.
    Task<Entry> Merge(const Object& entry, int userId, std::function<void()> commit);
    /// Once the entry has finished: from here on, changes are stamped and the entry's uploads may go.
    void Start() { _started = true; }
    /// Whether the entry has read the server's copy. Until it has, nothing goes up from it.
    bool Read() const { return _read; }
    /// Whether the entry has read the server's copy, and since it last asked `NewerOnServer` a read has landed. Until
    /// then it is to be asked again.
    bool Heard() const { return _read && !_unheard; }
    /// Whether the server now holds a copy that the entry should take, by the test that the merge makes: another
    /// device uploaded it since this one last heard from the server. Nothing is asked without a link, nor twice at
    /// once, nor within a while of a failed read; a read that fails, or is not made, says no, and leaves the entry
    /// unheard. The first read that lands after a failed one at the entry lets the entry go on as after a sound one.
    Task<bool> NewerOnServer();
    /// That entry has ended, or is entered again to take the server's copy: nothing more goes up from it, and what the
    /// device owes goes up as from the town.
    void Stop(const Object& entry);
    /// A change of the synced map, which makes it newer than the server's copy.
    void StampLocalChange();

    /// Sends what the device owes once the link allows. Every frame.
    void Update();
    /// The ordinary backup of an entry: at most once in a quarter of an hour, unless the device owes the server.
    Task<> Backup();
    /// Uploads now, under the road's rule. False when it did not land, which leaves it owed.
    Task<bool> Upload();

    /// A payment has changed the save: it goes up in the next frame, once the frame's change is whole, so that what was
    /// paid for reaches the server before another device's copy can replace it.
    static void UploadSoon();
    /// What this user changed on the device and the server has not had, before the user is left under `session`. On a
    /// slow link it waits a few seconds at most, and without one it sends nothing. What did not land, and the user's
    /// castles not yet counted, go up under that session, from whatever screen the game stands on, once the link
    /// allows: the session is kept for that alone, until they have landed, the user has signed in here again, or the
    /// session is no longer valid.
    Task<> UploadUnsent(int userId, ExpiringToken session);

private:
    /// Whom the road pays for now: the entry's player, or else the signed-in user while the session stands.
    std::optional<int> User() const;
    bool InEntry() const { return _entry.Identity() != nullptr; }
    /// Puts the save of the user who played last aside on the device, and brings back the signed-in user's, if the
    /// device holds one. False when it holds none, and the save still belongs to the other user.
    bool SwitchUser(int userId);
    /// Replaces the save by the server's copy, but for the records that only this device acts on: those stay this
    /// device's own, or none when the save belonged to another user.
    static void TakeCopy(const OverridePrefs<>::Map& copy, bool keepRecords);
    /// Reads the server's copy and, unless it is one to leave there, uploads the device's. False unless it landed.
    Task<bool> Send(int userId, bool patient, CancellationToken late = {});
    /// The device holds what this user owes the server: a change of the save, or a castle not yet counted.
    bool Owed(int userId) const;
    /// For a user who left owing the server: one errand at a time, again a while after one failed.
    void PayLeftOwing(std::optional<int> signedIn);
    void KeepLeftOwing(int userId, ExpiringToken session);
    void SettleLeftOwing(int userId);
    void DropSignedIn();
    /// Signs in under the session that the user left with, on a link of its own, and uploads there the save that the
    /// device keeps for that user, under the road's rule, after the user's castles not yet counted. The debt is settled
    /// once the counts are answered and the upload has landed or found a later copy to leave there, or once the server
    /// refuses the session; otherwise it is tried again a few seconds later.
    Task<> Errand(int userId, ExpiringToken session);

    std::shared_ptr<DragonsSaveManager> _save;
    std::shared_ptr<LoginManager> _login;
    Ref<EngineEventsProvider> _frames;
    std::shared_ptr<OwnLinks> _links;
    /// The errand's link, and whom it pays for, while one is under way.
    std::shared_ptr<OwnLink> _errand;
    std::optional<int> _errandUser;
    /// An errand's link still signed in as its user after a failed try, for the next.
    struct SignedInLink {
        int user = 0;
        std::shared_ptr<OwnLink> link;
    };
    std::optional<SignedInLink> _signedIn;
    /// The user whose log-out waits for its upload.
    std::optional<int> _leaving;
    /// Whether the game's connection stood in the last frame.
    bool _linked = false;

    /// Of the entry under way, from its merge until its end.
    Ref<const Object> _entry;
    int _entryUserId = 0;
    /// Counts the entries, so that an answer that comes after its entry's end changes nothing.
    int _entries = 0;
    std::function<void()> _commit;
    bool _started = false;
    /// Until the server's copy has been read at this entry, an upload might overwrite a newer one.
    bool _read = false;
    /// A read was asked for that has not landed.
    bool _unheard = false;
    bool _asking = false;
};

} // namespace Emberfold
