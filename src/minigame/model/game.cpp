/*
 * Runs the minigame from entry to exit and ties its save, level, shop, sound and cloud copy
 * together. Enter injects the services, merges the save with the cloud, and only then enables
 * play. Enable and Disable open and close the currencies, cards and level as a pair, guarded by
 * _running, while _inited marks that entry has finished. Leaving for the region, or entering again
 * for a newer copy, goes through Disable so that the level is saved first. Work that waits on the
 * cloud checks afterwards whether the game still exists.
 */
#include "minigame/model/game.h"

#include "foundation/di/container.h"
#include "game_ui/posters/posters_window.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/pending_lootboxes.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/cards_inventory_save_load.h"
#include "minigame/model/save/cloud_sync.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/audio/audio_settings.h"
#include "minigame/ui/services/ad.h"
#include "minigame/ui/services/analytics_sender.h"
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

// Held globally so that the static CurrentLevelIndex can answer without a Game at hand.
struct CurrentLevel {
    int index = 0;
};

/// The store keeps a payment until it is confirmed, and confirming is left to Emberfold, once the grant is saved. One
/// that the store brings up while Emberfold runs is settled at once.
void LetPurchaserUse(const Object* game, std::shared_ptr<StorePurchaser> purchaser) {
    purchaser->OnNonRequestedPurchase().Subscribe(game, [] { Purchaser::SettleHeld(); });
    // Each callback holds its own shared pointer, so the purchaser lives for as long as they are
    // set.
    Purchaser::SetRealization([purchaser](std::string id) { return purchaser->Purchase(std::move(id)); },
                              [purchaser](const std::string& id) { return purchaser->GetLocalizedPrice(id); },
                              [purchaser](const Purchaser::Payment& payment) {
                                  purchaser->CompletePendingPurchase(payment.productId, payment.receipt);
                              },
                              [purchaser] {
                                  std::vector<Purchaser::Payment> held;
                                  // Rebuilt from the store's pending list at each call, so a
                                  // payment completed in the meantime is not offered from an old
                                  // copy.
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

// Has to run before anything that uses the save, cloud or audio flags; those pointers are empty
// until then.
void Game::Construct(std::shared_ptr<Core::Analytics::AnalyticsSender> quorvaneAnalytics,
                     std::shared_ptr<StorePurchaser> purchaser, std::shared_ptr<DragonsSaveManager> save,
                     std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                     Ref<MediationRewardedVideo> ad, std::shared_ptr<MusicFlagData> music,
                     std::shared_ptr<SoundFlagData> sound, std::shared_ptr<CloudSync> cloud) {
    Analytics::AnalyticsSender::SetRealization(
        [quorvaneAnalytics](const std::string& name, const Core::Analytics::ParameterMap& data) {
            quorvaneAnalytics->Send(name, data);
        });
    LetPurchaserUse(this, std::move(purchaser));
    _save = std::move(save);
    _currentUserId = login->Login().Current().UserId;
    _cloud = std::move(cloud);
    _windows = std::move(windows);
    _ad = std::move(ad);
    _music = std::move(music);
    _sound = std::move(sound);
    // Comes last because it reads both flags stored just above.
    ApplyAudioFlags();
}

Task<> Game::Enter(EmberfoldArgs args) {
    _starting();
    if (!UI::Window::Contains<SplashScreenWindow>()) UI::Window::Spawn<SplashScreenWindow>();
    _regionId = args.RegionId;
    _container = args.Container;
    // Must precede Ad::Init and the merge, which use what Construct stores.
    _container->Inject(*this);
    _context = std::make_shared<DI::Context>();
    _context->Register<ISceneLoader>(Ref<Game>(this));
    _container->AddContext(_context);
    Ad::Init(_ad);

    const bool playable = co_await MergeWithCloud();
    // The merge can take many frames. By then the object may be gone or another scene may be
    // loading, and enabling play would be wrong in both cases.
    if (!Exists() || SceneLoader::Loading()) co_return;
    // Nothing has been enabled yet, so this goes straight to the region without Disable.
    if (!playable) co_return ShowRegion();

    Enable();
    UI::Window::Destroy<SplashScreenWindow>();
    // Set only after the merge and Enable, so that changes they make to the save are not stamped
    // as the player's own.
    _inited = true;
    _cloud->Start();
    Analytics::AnalyticsSender::Send("dragons_start");
}

Task<bool> Game::MergeWithCloud() {
    // The board is written into the save only when it is left, so each upload writes it first.
    const CloudSync::Entry entry = co_await _cloud->Merge(*this, _currentUserId, [level = _level] {
        if (level && level->Inited()) level->Save();
    });
    // The members must not be touched after the wait until this has been checked.
    if (!Exists()) co_return false;
    // The copy brought its own volumes.
    if (entry == CloudSync::Entry::Replaced) ApplyAudioFlags();
    co_return entry != CloudSync::Entry::Unplayable;
}

Task<> Game::TakeNewerCopy() {
    // Before entry has finished, Enter's own merge deals with the server's copy.
    if (!_inited || !_running) co_return;
    if (!co_await _cloud->NewerOnServer()) co_return;
    // All three conditions are asked again because the player may have left during the wait.
    if (Exists() && _running && !SceneLoader::Loading()) EnterAgain();
}

void Game::EnterAgain() {
    // Disable and OnDestroy call Stop too, so it must bear being called more than once.
    _cloud->Stop(*this);
    Screens::Instance()->CloseGameWindow();
    Disable();
    SceneLoader::LoadSceneAsync(Args()).Detach();
}

void Game::StampLocalChange() {
    // OnEnable subscribes this before the services are injected, so _cloud can still be empty.
    if (_inited && _cloud) _cloud->StampLocalChange();
}

Task<> Game::Backup() {
    // Before entry has finished there is no merged save to send.
    if (!_inited) co_return;
    co_await _cloud->Backup();
}

Task<> Game::SetSave() {
    if (!_cloud) co_return;
    co_await _cloud->Upload();
}

void Game::OnUpdate() {
    // Until it lands, the read that tells what another device did is asked again.
    if (_inited && !_cloud->Heard()) TakeNewerCopy().Detach();
}

void Game::Enable() {
    if (_running) return Console::Error("Game already enebled");
    // Currencies and cards are opened before the level, so they are ready when its pieces are
    // built.
    for (const auto& currency : _currencies) currency->Init();
    _cardsInventorySaveLoad->Init();

    const LevelCatalog& catalog = LevelCatalog::Instance();
    // A stored name that the catalog does not know, such as an empty one, falls back to the first
    // castle.
    if (!catalog.Contains(_actualLevelName.Value())) _actualLevelName.SetValue(catalog.GetFirstName());
    LoadCurrentLevel();

    // Disable removes this listener again; otherwise a second Enable would move on two castles for
    // one claim.
    GigaGateOpened::LevelClaimed().Add(this, [this] { MoveToNextLevel(); });
    Screens::Instance()->GameWindow(engine::Weakly(this, &Game::LoadRegion));
    Screens::Instance()->EnableTutorials();
    _running = true;
}

void Game::Disable() {
    // OnDisable also arrives after LoadRegion or EnterAgain has closed the game; the guard keeps
    // the level from being saved and disposed twice.
    if (!_running) return Console::Error("Game already disabled");
    Screens::Instance()->DisableTutorials();
    // The gold earned so far is stored, so the time that earned it must be too.
    _level->Save();
    _level->Dispose();
    _cardsInventorySaveLoad->Dispose();
    for (const auto& currency : _currencies) currency->Dispose();
    GigaGateOpened::LevelClaimed().Remove(this);
    _running = false;
    // Flushed after everything is closed, so that values written while closing are included.
    OverridePrefs<>::Flush();
    _cloud->Stop(*this);
}

void Game::LoadCurrentLevel() {
    // When moving on, the old castle is still loaded and must be disposed before the same object
    // takes the next one.
    if (_level->Inited()) _level->Dispose();
    const std::string name = _actualLevelName.Value();
    // Set before Init, so that pieces asking for the castle's index while the level is built get
    // the new one.
    Global<CurrentLevel>().index = LevelCatalog::Instance().GetIndex(name);
    _level->Init(LevelCatalog::Instance().Get(name));
}

void Game::MoveToNextLevel(bool loadQuorvane) {
    // Gold belongs to one castle, so the next starts without any.
    if (const auto gold = Currency::Get(CurrencyType::Gold)) gold->Clear();
    const std::string previous = _actualLevelName.Value();
    const std::string next = LevelCatalog::Instance().GetNextName(previous);
    // Stored before loading, because LoadCurrentLevel reads the name from here, as does the next
    // Enable after a visit to the region.
    _actualLevelName.SetValue(next);

    const int index = LevelCatalog::Instance().GetIndex(next);
    Analytics::AnalyticsSender::Send("dragons_progress", {{"level", ToText(index)}, {"status", next}});
    // Every device that claims this castle from one copy of the save sends the same count.
    _save->SetLevel(CloudSync::Owner(), index, PendingLootboxes::TakeCountId(previous));

    if (loadQuorvane) {
        LoadRegion();
    } else {
        LoadCurrentLevel();
    }
}

// Scene types other than these two are ignored.
void Game::Load(SceneType scene) {
    if (scene == SceneType::Region) LoadRegion();
    if (scene == SceneType::Init) SceneLoader::LoadSceneAsync(InitArgs()).Detach();
}

void Game::LoadRegion() {
    Screens::Instance()->CloseGameWindow();
    // Started before Disable, which stops the cloud sync.
    Backup().Detach();
    Disable();
    ShowRegion();
}

void Game::ShowRegion() {
    _windows->GetOrSpawn<PostersWindow>();
    SceneLoader::LoadSceneAsync(RegionArgs{_container, _regionId}).Detach();
}

// The flags can only mute. A flag that is on leaves the volume as the player set it.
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
    // Volume changes can arrive before Construct has supplied the flags.
    if (!_music || !_sound || _applyingAudioFlags) return;
    _music->SetValue(IsAudible(MixerGroup::Music));
    // One flag covers two groups: with the menu muted and the environment audible, sound stays on.
    _sound->SetValue(IsAudible(MixerGroup::MenuSFX) || IsAudible(MixerGroup::EnvironmentSFX));
}

void Game::OnEnable() {
    OverridePrefs<>::Changed().Add(this, &Game::StampLocalChange);
    AudioSettings::VolumeUpdated().Add(this, &Game::WriteBackAudioFlags);
}

void Game::OnDisable() {
    // Closed while the listeners are still attached, so that changes saved on the way out are
    // stamped.
    Disable();
    OverridePrefs<>::Changed().Remove(this);
    AudioSettings::VolumeUpdated().Remove(this);
}

void Game::OnDestroy() {
    // Empty if the object is destroyed without ever having been entered.
    if (_cloud) _cloud->Stop(*this);
    const auto container = std::exchange(_container, nullptr);
    // Enter sets the container before the context, so a context here means there is a container to
    // remove it from. The exchange leaves both empty, so a repeat does nothing.
    if (const auto context = std::exchange(_context, nullptr)) {
        container->RemoveContext(context);
        DI::ContextExtentions::TryDispose(*context);
    }
}

void Game::OnApplicationPause(bool paused) {
    // The app may not come back from a pause, so the backup starts at once; on return another
    // device may have played on.
    if (paused) return Backup().Detach();
    TakeNewerCopy().Detach();
}

} // namespace Emberfold
