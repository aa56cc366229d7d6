/*
 * Builds the scene in code, as nodes whose components are wired to each other through their
 * fields. BuildBoard makes the level, the screens, the cards, the camera rig and the ground;
 * BuildScene adds purses, input and services, then hands over to ConnectScreens. The order
 * matters, because later steps look up what earlier ones made: BuildInput takes the camera mover
 * from its singleton, and BuildEconomy takes the cards inventory the same way.
 */
#include "minigame/ui/scene/templates.h"

#include "engine/audio/audio_source.h"
#include "minigame/model/board/board.h"
#include "minigame/model/camera/camera_layers_switcher.h"
#include "minigame/model/camera/camera_mover.h"
#include "minigame/model/camera/camera_scaler.h"
#include "minigame/model/camera/main_camera.h"
#include "minigame/model/clock/executor.h"
#include "minigame/model/common/network_status.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate_stats.h"
#include "minigame/model/input/consumable_tapper.h"
#include "minigame/model/input/dragon_swiper.h"
#include "minigame/model/input/interceptors.h"
#include "minigame/model/input/spel_aim_swiper.h"
#include "minigame/model/input/timeskip_swiper.h"
#include "minigame/model/input/touch_input.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/cards_inventory_save_load.h"
#include "minigame/model/save/scene_tags.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/purchase_applyer.h"
#include "minigame/model/store/store_catalog.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/audio/audio_settings.h"
#include "minigame/ui/audio/music_player.h"
#include "minigame/ui/effects/biomes.h"
#include "minigame/ui/effects/framerate_applyer.h"
#include "minigame/ui/effects/merge_lines.h"
#include "minigame/ui/layout/screen_shape.h"
#include "minigame/ui/models/items.h"
#include "minigame/ui/pieces/piece_parts.h"
#include "minigame/ui/scene/board_ground.h"
#include "minigame/ui/services/notification_senders.h"
#include "minigame/ui/services/usage_logs.h"
#include "minigame/ui/windows/dressing.h"

namespace Emberfold {
namespace {

using kit::ShapeBuilder;
using SaveLoadData::Level;

// Degrees by which the cameras look down. The mover's vertical factor is derived from it too.
constexpr float kPitch = 55;
/// The nine cells and a strip of sea on either side.
constexpr float kViewWidth = 18.8f;

// The camera steps 80 units back along its own line of sight, so it looks straight at the rig's
// origin whatever the pitch. The far plane at twice that distance leaves as much depth behind the
// origin as in front of it. The projection is orthographic, so the distance does not change the
// size of anything on screen.
engine::Camera& AddCamera(MainCamera& rig, engine::LayerMask layers) {
    constexpr float kDistance = 80;
    const Quat slant = Euler(kPitch, 0, 0);
    auto& camera = rig.Node()
                       .AddChild("Camera")
                       .SetLocalRotation(slant)
                       .SetLocalPosition(slant * Vec3(0, 0, -kDistance))
                       .Add<engine::Camera>();
    camera._orthographic = true;
    camera._farClip = 2 * kDistance;
    camera._cullingMask = layers;
    rig._allCameras.emplace_back(camera);
    return camera;
}

/// The rig itself stands on the ground, at the middle of the screen.
MainCamera& BuildCameraRig() {
    // The two cameras start with complementary masks: the first draws everything but this layer,
    // the second this layer alone, so nothing is drawn twice.
    constexpr engine::LayerMask kOverlay = engine::MaskOf(ParticleEffect::kOverlayLayer);
    // A view 18.8 units wide about x = 9 spans x from -0.4 to 18.4.
    auto& rig = SceneObject::Create("MainCamera").SetPosition({9, 0, 0}).Add<MainCamera>();
    rig.Node().Add<engine::AudioListener>();
    rig._mainCamera = AddCamera(rig, ~kOverlay);
    rig._mainCamera->_sun.direction = engine::Normalized(Vec3(0.5f, -0.75f, 0.45f));

    auto& overlay = AddCamera(rig, kOverlay);
    // With no clear colour, this camera keeps the picture already drawn beneath it.
    overlay._clearColor.reset();
    overlay._drawOrder = engine::Camera::kOverCanvases;

    auto& switcher = rig.Node().Add<CameraLayersSwitcher>();
    switcher._camera = rig._mainCamera;
    switcher._clearScreen = ~kOverlay;
    return rig;
}

// Needs the rig's main camera to be set. The second canvas carries only a strip, as wide as its
// reference size and 1 high, which the scaler and the mover share.
void BuildMarkersAndFit(MainCamera& rig) {
    auto& markers = kit::Screen(SceneObject::Create("Markers"), UI::order::kMarkers);
    // Scaled by the width alone, whatever the shape: on a wide window the markers shrink with the board.
    markers.Node().Add<CanvasMatchScaler>()._units = {{{3, 4}, 0}, {{9, 21}, 0}};
    markers.Node().Add<MarkersRoot>()._camera = rig._mainCamera;

    auto& reference = kit::Screen(SceneObject::Create("ScreenFit"), UI::order::kMarkers);
    auto& scaler = rig.Node().Add<CameraScaler>();
    scaler._canvas = markers;
    scaler._rectTransform = kit::Stack(reference).Size(reference._referenceSize.x, 1);
    // Half of the width to be seen: 18.8 / 2 = 9.4 units on either side of the middle.
    scaler._size = kViewWidth / 2;

    auto& mover = rig.Node().Add<PlayerInput::CameraMover>();
    mover._lookPoint = scaler._rectTransform;
    // With these two the ground stays under the finger.
    mover._speed = kViewWidth;
    // Seen at 55 degrees, a unit of ground depth takes up sin 55 = 0.82 of a unit on screen, so
    // vertical motion is stretched by 1 / 0.82, about 1.22. A new pitch carries over by itself.
    mover._yCounter = 1 / std::sin(glm::radians(kPitch));
    mover._minYOffset = 12;
    mover._maxYOffset = -6;
    // BuildInput reaches the mover through this singleton.
    rig.Node().Add<CameraMoverSingleton>()._cameraMover = mover;
}

// Colour and radius are captured by value, because the template runs after this call has returned
// and its parameters are gone.
Template<MarkerLine> HintLine(Color color, float ringRadius) {
    return [=](MarkerLine& hint) {
        auto& line = hint.Node().Add<engine::LineRenderer>();
        line._width = 0.2f;
        line._color = color.WithAlpha(0.85f);
        line._material = engine::Material::Transparent();
        // Without these flags, pieces in front could hide the line, and so could a view from its
        // back.
        line._material->alwaysOnTop = line._material->twoSided = true;
        hint._lineRenderer = line;
        hint._endGfx = AddSign(hint.Node(), Format("Hint {0}", ringRadius),
                               [&](ShapeBuilder& shape) { models::Ring(shape, ringRadius, color); });
    };
}

// The setup that the dragon and the hourglass swipers have in common. Each call adds a Place and a
// Merge sign for its own swiper.
template <class BoardSwiper>
BoardSwiper& AddBoardSwiper(SceneObject& input) {
    auto& swiper = input.Add<BoardSwiper>();
    swiper._placeGfx =
        AddSign(input, "Place", [](ShapeBuilder& shape) { models::CellFrame(shape, kit::world::kSnow); });
    swiper._mergeGfx =
        AddSign(input, "Merge", [](ShapeBuilder& shape) { models::Ring(shape, 1.45f, kit::world::kGold); });
    swiper._mergeSound = SoundType::Merge;
    return swiper;
}

// Runs after BuildBoard, whose camera rig holds the mover used below.
void BuildInput() {
    SceneObject& node = SceneObject::Create("Input");
    auto& dragons = AddBoardSwiper<DragonSwiper>(node);
    dragons._directionGfx =
        AddSign(node, "Direction", [](ShapeBuilder& shape) { models::Arrow(shape, kit::world::kFire); }, true);
    dragons._dragonMergeLine = node.Add<DragonMergeLine>();
    dragons._dragonMergeLine->_template = HintLine(kit::world::kSnow, 1);

    auto& hourglasses = AddBoardSwiper<TimeskipSwiper>(node);
    hourglasses._timeskipMergeLine = node.Add<TimeskipMergeLine>();
    hourglasses._timeskipMergeLine->_template = HintLine(kit::world::kSnow, 1);
    hourglasses._timeskipMergeLine->_mineMarker = HintLine(kit::world::kGold, 3);

    auto& aim = node.Add<SpelAimSwiper>();
    aim._cameraMotionZone = 0.2f;
    aim._cameraMotionSpeed = 30;

    // The touch keeps its own limits of a tap: the shortest drag there is, to the next cell, moves more than
    // 8 percent of the screen's width.
    auto& input = node.Add<TouchInput>();
    // The window and mask interceptors head both lists, and the camera mover closes this one,
    // behind the swipers with a narrower purpose. Braced elements are evaluated from left to
    // right, so the interceptors also join the node in the order written.
    input._swipers = {
        node.Add<WindowOverlapSwipeInterceptor>(), node.Add<MaskSwipeInterceptor>(), dragons, hourglasses, aim,
        CameraMoverSingleton::Instance()->Mover()};
    input._tappers = {node.Add<WindowOverlapTapInterceptor>(), node.Add<MaskTapInterceptor>(),
                      node.Add<ControlTapInterceptor>(), node.Add<ConsumableTapper>()};
}

void BuildEconomy(Game& game) {
    SceneObject& node = game.Node();
    // One purse for each member of the enum, so a new currency needs no line here and a later
    // search for Gold finds its purse.
    for (const auto& type : engine::EnumMembers<CurrencyType>()) {
        auto& currency = node.Add<Currency>();
        currency._type = type.value;
        currency._bufferable = type.value == CurrencyType::Gold;
        game._currencies.emplace_back(currency);
    }
    node.Add<ProgressSaveLoad>();
    game._cardsInventorySaveLoad = node.Add<CardsInventorySaveLoad>();
    game._cardsInventorySaveLoad->_cardsInventory = CardsInventory::Instance();

    node.Add<PurchaseApplyer>()._units = StoreCatalog::Instance().PurchaseUnits;
    node.Add<StoreFreeLootbox>()._units = {
        {LootboxType::Wooden, 0}, {LootboxType::Iron, 2}, {LootboxType::Forged, 6}, {LootboxType::Silver, 15}};
}

NetworkStatus& BuildServices(const std::string& checkAddress) {
    SceneObject& node = SceneObject::Create("Services");
    node.Add<FramerateApplyer>();
    node.Add<AudioSettingsApplyer>();
    auto& music = node.Add<Audio::MusicPlayer>();
    music._audioSource = node.Add<engine::AudioSource>();
    // The group is given by the enum member's name, so renaming the member changes the text passed
    // here.
    music._audioSource->_mixerGroup = engine::EnumName(AudioSettings::MixerGroup::Music);
    music._clips = Audio::MusicPlayer::Playlist();
    music._changeTime = 3;
    music._volume = 0.6f;

    node.Add<FPSLog>();
    node.Add<UserOnLevelTimeLog>();
    node.Add<UserTimeLog>();
    node.Add<PushTest>();
    // The values follow the order of Notification's fields. The last is the id, 1, by which the
    // reminder is cancelled and dismissed; another notification with that id would take its place.
    node.Add<NoActivityNotificationSender>()._notification = {
        "Your dragons miss you", "A pile of gold is waiting in Emberfold.", "icon_small", "icon_large", 1};

    auto& network = node.Add<NetworkStatus>();
    network._checkAddress = checkAddress;
    return network;
}

} // namespace

Level& BuildBoard() {
    SceneObject& node = SceneObject::Create("Board");
    auto& level = node.Add<Level>();
    level._board = node.Add<Board>();
    level._executor = node.Add<Executor>();
    level.BiomeChanged.Add(&node.Add<BiomeSetter>(), &BiomeSetter::UpdateBiome);
    node.Add<Screens>();
    node.Add<LevelInfo>();

    auto& stats = node.Add<PlayerStats>();
    stats._cardsInventory = node.Add<CardsInventory>();
    stats._gateStats = node.Add<GateStats>();
    stats._gateStats->_level = level;

    // The rig comes before the ground, because BoardGround is given the main camera, whose clear
    // colour serves as the sea.
    MainCamera& rig = BuildCameraRig();
    BuildMarkersAndFit(rig);
    auto& ground = node.Add<BoardGround>();
    ground._island = node.AddChild("Island").Add<engine::MeshRenderer>();
    ground._camera = rig._mainCamera;
    return level;
}

void BuildScene(const std::string& checkAddress) {
    auto& game = SceneObject::Create("Game").Add<Game>();
    game._level = BuildBoard();
    BuildEconomy(game);
    BuildInput();
    // Screens has existed since BuildBoard, so it does not matter whether this lookup or
    // BuildServices is evaluated first.
    ConnectScreens(*Screens::Instance(), game, BuildServices(checkAddress));
}

} // namespace Emberfold
