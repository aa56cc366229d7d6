#pragma once

#include "foundation/prelude.h"
#include "minigame/model/save/override_prefs.h"

class DragonsSaveManager;

namespace Emberfold {

/// The save's road between this device and the server, and its one rule: the device knows which copy the server last
/// acknowledged, and whatever it holds that is newer it owes the server. It pays that debt as soon as the link allows:
/// at the entry, after a payment and again after a failed try, without the quarter of an hour that the ordinary backup
/// waits. It also keeps the saves of the users who are not playing now.
///
/// What it knows is stored on the device and shared by every road of the run, so the road that the town uses at a
/// log-out and the one of a running Emberfold agree.
class CloudSync final : public Object {
public:
    /// How the entry found the save.
    enum class Entry {
        /// There is no save that this player may safely play.
        Unplayable,
        Kept,
        /// Another copy replaced it: the server's, or the one that the device kept for this user.
        Replaced,
    };

    /// `commit` writes what is not yet in the synced map before each upload. The owner's end stops an entry's merge.
    CloudSync(const Object& owner, std::shared_ptr<DragonsSaveManager> save, int userId, std::function<void()> commit);

    /// Whose save the device holds, or -1.
    static int Owner();

    /// Reads the server's copy as it is now, and settles which copy to play.
    Task<Entry> Merge();
    /// Once the entry has finished: from here on, changes are stamped and uploads may go.
    void Start() { _started = true; }
    /// Whether the server now holds a copy newer than this device's last change, by the test that the entry's merge
    /// makes: another device uploaded it while this one was put down. Nothing is asked without a link, nor twice in a
    /// frame; a read that fails says no.
    Task<bool> NewerOnServer();
    /// Emberfold is entered again to take the server's copy: nothing more goes up from this entry, whose copy is the
    /// older one.
    void Stop();
    /// A change of the synced map, which makes it newer than the server's copy.
    void StampLocalChange();

    /// Sends what the device owes once the link allows. Every frame.
    void Update();
    /// The ordinary backup: at most once in a quarter of an hour, unless the device owes the server.
    Task<> Backup();
    /// Uploads now. False when it did not land, which leaves it owed.
    Task<bool> Upload();

    /// A payment has changed the save: it goes up in the next frame, once the frame's change is whole, so that what was
    /// paid for reaches the server before another device's copy can replace it.
    static void UploadSoon();
    /// What this user changed on the device and the server has not had, before the user is left and while Emberfold is
    /// not running. Without a link nothing is sent and nothing waits: the device keeps the save, and it goes up at that
    /// user's next entry. On a slow link it waits a few seconds at most, and a copy on the server that is newer than
    /// the device's last change is left there.
    static Task<> UploadUnsent(std::shared_ptr<DragonsSaveManager> save, int userId);

private:
    /// Puts the save of the user who played last aside on the device, and brings back the signed-in user's, if the
    /// device holds one. False when it holds none, and the save still belongs to the other user.
    bool SwitchUser();
    /// Replaces the save by the server's copy, but for the records that only this device acts on: those stay this
    /// device's own, or none when the save belonged to another user.
    static void TakeCopy(const OverridePrefs<>::Map& copy, bool keepRecords);
    static Task<bool> SendUnsent(std::shared_ptr<DragonsSaveManager> save, int userId, int64_t stamp,
                                 CancellationToken late);

    Ref<const Object> _owner;
    std::shared_ptr<DragonsSaveManager> _save;
    int _currentUserId = 0;
    std::function<void()> _commit;
    bool _started = false;
    /// When the server's copy was last asked for after a return of the focus.
    std::optional<int> _askedFrame;
    /// Until the server's copy has been read at this entry, an upload might overwrite a newer one.
    bool _read = false;
};

} // namespace Emberfold
