#pragma once

#include "foundation/prelude.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/storage/cashed_prefs.h"
#include "minigame/model/common/singleton.h"
#include "minigame/model/save/override_prefs.h"
#include "services/settings/settings_data.h"

class DragonsSaveManager;
class LoginManager;
class WindowsManager;
namespace Core::Ads::MediationStack {
class MediationRewardedVideo;
}
namespace Core::Analytics {
class AnalyticsSender;
}
namespace DI {
class Context;
}
namespace IAP {
class StorePurchaser;
}

namespace Emberfold {

class CardsInventorySaveLoad;
class Currency;
namespace SaveLoadData {
class Level;
}

/// The mini-game's link to the main game. It settles which save to play, starts and stops the parts that hold the
/// rules, backs the save up, and leads from castle to castle and back to the region.
///
/// Its object must be the scene's first, so that it can still save the board while the scene is being destroyed.
class Game final : public Singleton<Game>, public ISceneLoadedHandler<EmberfoldArgs>, public ISceneLoader {
public:
    /// Counted from 0. It changes only when a level loads.
    static int CurrentLevelIndex();
    static int CurrentLevelHumanIndex() { return CurrentLevelIndex() + 1; }

    std::vector<Ref<Currency>> _currencies;
    Ref<CardsInventorySaveLoad> _cardsInventorySaveLoad;
    Ref<SaveLoadData::Level> _level;
    /// Raised first when the scene is entered.
    Signal<> _starting;

    /// The scene entry has finished.
    bool Inited() const { return _inited; }
    /// What the scene was loaded with.
    EmberfoldArgs Args() const { return {_container, _regionId}; }

    void OnSceneLoaded(EmberfoldArgs args) override { Enter(std::move(args)).Detach(); }
    /// Only the region and a restart are answered.
    void Load(SceneType scene) override;
    void LoadRegion();

    /// Returns to the region from the third castle on.
    void MoveToNextLevel() { MoveToNextLevel(CurrentLevelHumanIndex() > 2); }
    void MoveToNextLevel(bool loadQuorvane);

    /// Uploads the save, at most once in a quarter of an hour.
    Task<> Backup();
    /// Uploads it now.
    Task<> SetSave();
    /// Uploads the save in the next frame, once the frame's change is whole: what a payment bought reaches the server
    /// before another device's copy can replace it.
    static void UploadSoon();
    /// Uploads what this user changed on the device and the server has not had, unless the server's copy, as last read,
    /// is newer. For the moment before the user is left, when Emberfold is not running.
    static Task<> UploadUnsent(std::shared_ptr<DragonsSaveManager> save, int userId);

private:
    void Construct(std::shared_ptr<Core::Analytics::AnalyticsSender> quorvaneAnalytics,
                   std::shared_ptr<IAP::StorePurchaser> purchaser, std::shared_ptr<DragonsSaveManager> save,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                   Ref<Core::Ads::MediationStack::MediationRewardedVideo> ad, std::shared_ptr<MusicFlagData> music,
                   std::shared_ptr<SoundFlagData> sound);
    INJECT(Construct);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Disable(); }
    void OnUpdate() override;

    Task<> Enter(EmberfoldArgs args);
    /// False when there is no save that this player may safely play.
    Task<bool> MergeWithCloud();
    /// Puts the save of the user who played last aside on the device, and brings back the signed-in user's, if the
    /// device holds one. False when it holds none, and the save still belongs to the other user.
    bool SwitchUser();
    /// Replaces the save by the server's copy, but for the records that only this device acts on: those stay this
    /// device's own, or none when the save belonged to another user.
    void TakeCopy(const OverridePrefs<>::Map& copy, bool keepRecords);
    void StampLocalChange();
    void Enable();
    void Disable();
    void LoadCurrentLevel();
    void ShowRegion();
    void ApplyAudioFlags();
    void WriteBackAudioFlags();

    OverridePrefs<std::string> _actualLevelName{"Game_actualLevelName"};
    CashedPrefs<int64_t> _localBackupTime{"Game_localBackupTime", 0};
    /// Whose save the device holds.
    CashedPrefs<int> _userId{"Game_userId", -1};
    CashedPrefs<int64_t> _cloudBackupTime{"Game_cloudBackupTime", 0};
    /// The stamp of the copy that the server was last known to hold: the one taken from it or uploaded to it.
    CashedPrefs<int64_t> _serverStamp{"Game_serverStamp", 0};

    /// A save that the device keeps for a user who is not playing now.
    struct UserSave {
        int UserId = 0;
        int64_t LocalBackupTime = 0;
        int64_t ServerStamp = 0;
        OverridePrefs<>::Map Fields;
        JSON_FIELDS(UserSave, UserId, LocalBackupTime, ServerStamp, Fields)
    };
    CashedPrefs<std::vector<UserSave>> _otherUsers{"Game_otherUsers"};

    bool _inited = false;
    bool _running = false;
    /// Until the server's copy has been read, an upload might overwrite a newer one.
    bool _cloudRead = false;
    bool _applyingAudioFlags = false;
    /// The frame in which an upload was asked for.
    std::optional<int64_t> _uploadAsked;

    std::shared_ptr<SceneObjectDIContainer> _container;
    std::shared_ptr<DI::Context> _context;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<DragonsSaveManager> _save;
    Ref<Core::Ads::MediationStack::MediationRewardedVideo> _ad;
    std::shared_ptr<MusicFlagData> _music;
    std::shared_ptr<SoundFlagData> _sound;
    int _currentUserId = 0;
    int _regionId = 0;
};

} // namespace Emberfold
