#include "minigame/model/game.h"

#include "foundation/di/container.h"
#include "foundation/timing/time_utils.h"
#include "game_ui/posters/posters_window.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/pending_lootboxes.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/cards_inventory_save_load.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/audio/audio_settings.h"
#include "minigame/ui/services/ad.h"
#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/shuffle/shuffle_picks.h"
#include "minigame/ui/windows/plain_windows.h"
#include "services/ads/mediation_rewarded_video.h"
#include "services/analytics/analytics_sender.h"
#include "services/purchases/store_purchaser.h"
#include "state/account/login_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "windows/framework/windows_manager.h"

namespace Emberfold {
namespace {

using AudioSettings::MixerGroup;
using UI::Windows::SplashScreenWindow;

constexpr int64_t kCloudBackupDelay = 900'000;

struct CurrentLevel {
    int index = 0;
};

/// The store keeps a payment until it is confirmed, and confirming is left to Emberfold, once the grant is saved. One
/// that the store brings up while Emberfold runs is settled at once.
void LetPurchaserUse(const Object* game, std::shared_ptr<StorePurchaser> purchaser) {
    purchaser->OnNonRequestedPurchase().Subscribe(game, [] { Purchaser::SettleHeld(); });
    Purchaser::SetRealization([purchaser](std::string id) { return purchaser->Purchase(std::move(id)); },
                              [purchaser](const std::string& id) { return purchaser->GetLocalizedPrice(id); },
                              [purchaser](const Purchaser::Payment& payment) {
                                  purchaser->CompletePendingPurchase(payment.productId, payment.receipt);
                              },
                              [purchaser] {
                                  std::vector<Purchaser::Payment> held;
                                  for (const auto& pending : purchaser->PendingPurchases())
                                      held.push_back({pending.id, pending.receipt});
                                  return held;
                              });
}

bool IsAudible(MixerGroup group) {
    return AudioSettings::GetVolume(group) > AudioSettings::Minimum;
}

} // namespace

int Game::CurrentLevelIndex() {
    return Global<CurrentLevel>().index;
}

void Game::Construct(std::shared_ptr<Core::Analytics::AnalyticsSender> quorvaneAnalytics,
                     std::shared_ptr<StorePurchaser> purchaser, std::shared_ptr<DragonsSaveManager> save,
                     std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                     Ref<MediationRewardedVideo> ad, std::shared_ptr<MusicFlagData> music,
                     std::shared_ptr<SoundFlagData> sound) {
    Analytics::AnalyticsSender::SetRealization(
        [quorvaneAnalytics](const std::string& name, const Core::Analytics::ParameterMap& data) {
            quorvaneAnalytics->Send(name, data);
        });
    LetPurchaserUse(this, std::move(purchaser));
    _save = std::move(save);
    _currentUserId = login->Login().Current().UserId;
    _windows = std::move(windows);
    _ad = std::move(ad);
    _music = std::move(music);
    _sound = std::move(sound);
    ApplyAudioFlags();
}

Task<> Game::Enter(EmberfoldArgs args) {
    _starting();
    if (!UI::Window::Contains<SplashScreenWindow>()) UI::Window::Spawn<SplashScreenWindow>();
    _regionId = args.RegionId;
    _container = args.Container;
    _container->Inject(*this);
    _context = std::make_shared<DI::Context>();
    _context->Register<ISceneLoader>(Ref<Game>(this));
    _container->AddContext(_context);
    Ad::Init(_ad);

    const bool playable = co_await MergeWithCloud();
    if (!Exists() || SceneLoader::Loading()) co_return;
    if (!playable) co_return ShowRegion();

    Enable();
    UI::Window::Destroy<SplashScreenWindow>();
    _inited = true;
    Analytics::AnalyticsSender::Send("dragons_start");
}

Task<bool> Game::MergeWithCloud() {
    const auto cloud = co_await _save->Get(_currentUserId);
    if (!Exists()) co_return false;
    const bool userChanged = _userId.Value() != _currentUserId;
    if (!cloud) co_return !userChanged || SwitchUser();

    _cloudRead = true;
    Console::Info(Format(
        "userId:\nSave:{0}\nCurrent:{1}\nuserChanged: {2}\ntime:\nsave:{3}\nlocalBackup:{4}\nlocalBackupDeprecated:{5}",
        _userId.Value(), _currentUserId, userChanged, cloud->Timestamp(), _localBackupTime.Value(),
        cloud->Timestamp() > _localBackupTime.Value()));
    const bool ownSave = !userChanged || SwitchUser();
    if (!ownSave || cloud->Timestamp() > _localBackupTime.Value()) {
        TakeCopy(cloud->Fields(), ownSave);
        _localBackupTime.SetValue(cloud->Timestamp());
        _serverStamp.SetValue(cloud->Timestamp());
        // The copy brought its own volumes.
        ApplyAudioFlags();
    }
    _userId.SetValue(_currentUserId);
    co_return true;
}

bool Game::SwitchUser() {
    std::vector<UserSave> saves = _otherUsers.Value();
    if (const int last = _userId.Value(); last != -1) {
        std::erase_if(saves, [&](const UserSave& kept) { return kept.UserId == last; });
        saves.push_back({last, _localBackupTime.Value(), _serverStamp.Value(), OverridePrefs<>::Collect()});
    }
    const auto own = std::ranges::find(saves, _currentUserId, &UserSave::UserId);
    const bool found = own != saves.end();
    if (found) {
        OverridePrefs<>::Override(std::move(own->Fields));
        _localBackupTime.SetValue(own->LocalBackupTime);
        _serverStamp.SetValue(own->ServerStamp);
        _userId.SetValue(_currentUserId);
        saves.erase(own);
        ApplyAudioFlags();
    }
    _otherUsers.SetValue(std::move(saves));
    return found;
}

void Game::TakeCopy(const OverridePrefs<>::Map& copy, bool keepRecords) {
    OverridePrefs<>::Map taken = copy;
    for (const std::string_view key : {ShufflePicks::kSaveKey, PendingLootboxes::kSaveKey}) {
        const std::string name(key);
        taken.erase(name);
        if (const Json* own = OverridePrefs<>(name).TryGetValue(); own && keepRecords) taken[name] = *own;
    }
    OverridePrefs<>::Override(std::move(taken));
}

void Game::StampLocalChange() {
    if (!_inited || OverridePrefs<>::ClockWork::Running()) return;
    _localBackupTime.SetValue(TimeUtils::UnixNowMs());
    _userId.SetValue(_currentUserId);
}

Task<> Game::Backup() {
    if (!_inited || !_cloudRead || TimeUtils::UnixNowMs() - kCloudBackupDelay < _cloudBackupTime.Value()) co_return;
    // Before the upload, so that a failed one waits its turn too.
    _cloudBackupTime.SetValue(TimeUtils::UnixNowMs());
    co_await SetSave();
}

Task<> Game::SetSave() {
    if (!_cloudRead) co_return;
    if (_level->Inited()) _level->Save();
    // Stamped with this device's last change, so that a copy it did not change never wins over changes made since on
    // another device.
    const int64_t stamp = _localBackupTime.Value();
    if (co_await _save->Set(_currentUserId, stamp, OverridePrefs<>::Collect())) _serverStamp.SetValue(stamp);
}

void Game::UploadSoon() {
    if (const auto game = Instance()) game->_uploadAsked = Time::Frame();
}

Task<> Game::UploadUnsent(std::shared_ptr<DragonsSaveManager> save, int userId) {
    const CashedPrefs<int> owner{"Game_userId", -1};
    const CashedPrefs<int64_t> localBackupTime{"Game_localBackupTime", 0};
    CashedPrefs<int64_t> serverStamp{"Game_serverStamp", 0};
    const int64_t stamp = localBackupTime.Value();
    if (owner.Value() != userId || stamp <= serverStamp.Value()) co_return;
    // A newer copy is another device's work, which this one has not seen.
    const auto cloud = co_await save->Get(userId);
    if (!cloud || cloud->Timestamp() > stamp) co_return;
    if (co_await save->Set(userId, stamp, OverridePrefs<>::Collect())) serverStamp.SetValue(stamp);
}

void Game::OnUpdate() {
    if (!_uploadAsked || *_uploadAsked >= Time::Frame() || !_inited) return;
    _uploadAsked.reset();
    SetSave().Detach();
}

void Game::Enable() {
    if (_running) return Console::Error("Game already enebled");
    for (const auto& currency : _currencies) currency->Init();
    _cardsInventorySaveLoad->Init();

    const LevelCatalog& catalog = LevelCatalog::Instance();
    if (!catalog.Contains(_actualLevelName.Value())) _actualLevelName.SetValue(catalog.GetFirstName());
    LoadCurrentLevel();

    GigaGateOpened::LevelClaimed().Add(this, [this] { MoveToNextLevel(); });
    Screens::Instance()->GameWindow(engine::Weakly(this, &Game::LoadRegion));
    Screens::Instance()->EnableTutorials();
    _running = true;
}

void Game::Disable() {
    if (!_running) return Console::Error("Game already disabled");
    Screens::Instance()->DisableTutorials();
    // The gold earned so far is stored, so the time that earned it must be too.
    _level->Save();
    _level->Dispose();
    _cardsInventorySaveLoad->Dispose();
    for (const auto& currency : _currencies) currency->Dispose();
    GigaGateOpened::LevelClaimed().Remove(this);
    _running = false;
    OverridePrefs<>::Flush();
}

void Game::LoadCurrentLevel() {
    if (_level->Inited()) _level->Dispose();
    const std::string name = _actualLevelName.Value();
    Global<CurrentLevel>().index = LevelCatalog::Instance().GetIndex(name);
    _level->Init(LevelCatalog::Instance().Get(name));
}

void Game::MoveToNextLevel(bool loadQuorvane) {
    if (const auto gold = Currency::Get(CurrencyType::Gold)) gold->Clear();
    const std::string previous = _actualLevelName.Value();
    const std::string next = LevelCatalog::Instance().GetNextName(previous);
    _actualLevelName.SetValue(next);

    const int index = LevelCatalog::Instance().GetIndex(next);
    Analytics::AnalyticsSender::Send("dragons_progress", {{"level", ToText(index)}, {"status", next}});
    // Every device that claims this castle from one copy of the save sends the same count.
    _save->SetLevel(_userId.Value(), index, PendingLootboxes::TakeCountId(previous));

    if (loadQuorvane) {
        LoadRegion();
    } else {
        LoadCurrentLevel();
    }
}

void Game::Load(SceneType scene) {
    if (scene == SceneType::Region) LoadRegion();
    if (scene == SceneType::Init) SceneLoader::LoadSceneAsync(InitArgs()).Detach();
}

void Game::LoadRegion() {
    Screens::Instance()->CloseGameWindow();
    Backup().Detach();
    Disable();
    ShowRegion();
}

void Game::ShowRegion() {
    _windows->GetOrSpawn<PostersWindow>();
    SceneLoader::LoadSceneAsync(RegionArgs{_container, _regionId}).Detach();
}

void Game::ApplyAudioFlags() {
    // Writing back half-way would switch the other flag on again.
    _applyingAudioFlags = true;
    if (!_music->Value()) AudioSettings::SetVolume(MixerGroup::Music, 0);
    if (!_sound->Value()) {
        AudioSettings::SetVolume(MixerGroup::MenuSFX, 0);
        AudioSettings::SetVolume(MixerGroup::EnvironmentSFX, 0);
    }
    _applyingAudioFlags = false;
}

void Game::WriteBackAudioFlags() {
    if (!_music || !_sound || _applyingAudioFlags) return;
    _music->SetValue(IsAudible(MixerGroup::Music));
    _sound->SetValue(IsAudible(MixerGroup::MenuSFX) || IsAudible(MixerGroup::EnvironmentSFX));
}

void Game::OnEnable() {
    OverridePrefs<>::Changed().Add(this, &Game::StampLocalChange);
    AudioSettings::VolumeUpdated().Add(this, &Game::WriteBackAudioFlags);
}

void Game::OnDisable() {
    Disable();
    OverridePrefs<>::Changed().Remove(this);
    AudioSettings::VolumeUpdated().Remove(this);
}

void Game::OnDestroy() {
    const auto container = std::exchange(_container, nullptr);
    if (const auto context = std::exchange(_context, nullptr)) {
        container->RemoveContext(context);
        DI::ContextExtentions::TryDispose(*context);
    }
}

void Game::OnApplicationPause(bool paused) {
    if (paused) Backup().Detach();
}

} // namespace Emberfold
