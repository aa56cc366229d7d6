#pragma once

#include "foundation/prelude.h"
#include "foundation/scenes/scene_loader.h"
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
class CloudSync;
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

    /// Uploads the save, at most once in a quarter of an hour unless the device owes the server.
    Task<> Backup();
    /// Uploads it now.
    Task<> SetSave();

private:
    void Construct(std::shared_ptr<Core::Analytics::AnalyticsSender> quorvaneAnalytics,
                   std::shared_ptr<IAP::StorePurchaser> purchaser, std::shared_ptr<DragonsSaveManager> save,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                   Ref<Core::Ads::MediationStack::MediationRewardedVideo> ad, std::shared_ptr<MusicFlagData> music,
                   std::shared_ptr<SoundFlagData> sound, std::shared_ptr<CloudSync> cloud);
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
    /// Back from being put down, or after a read at the entry that failed: a copy that another device uploaded
    /// meanwhile is taken by entering again.
    Task<> TakeNewerCopy();
    /// As leaving does, but without its backup, which would send the older copy over the newer one.
    void EnterAgain();
    void StampLocalChange();
    void Enable();
    void Disable();
    void LoadCurrentLevel();
    void ShowRegion();
    void ApplyAudioFlags();
    void WriteBackAudioFlags();

    OverridePrefs<std::string> _actualLevelName{"Game_actualLevelName"};
    /// The save's road to the server, with the stamps and the device's other users' saves. It outlives the scene.
    std::shared_ptr<CloudSync> _cloud;

    bool _inited = false;
    bool _running = false;
    bool _applyingAudioFlags = false;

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
