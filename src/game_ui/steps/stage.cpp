/*
 * Builds the set of a prize-giving from shapes drawn in code: grounds, pavilion, chest and host.
 * The scenery goes straight under the root, while the parts that move are nodes of their own,
 * driven by clips or an animator. Build returns a Cast, through which a script reaches the chest
 * and the host's bow and cheer; walking is left to the host's Character component. The carpet runs
 * towards negative z, with the pavilion's curtain at the other end.
 */
#include "game_ui/steps/stage.h"

#include "engine/render/particle_system.h"
#include "game_ui/steps/character.h"
#include "kit/motion.h"
#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "kit/sounds.h"

namespace stage {
namespace {

using namespace kit::world;
using engine::AnimationClip;
using kit::ShapeBuilder;

constexpr Color kBunting[] = {kRed, kGold, kBlue, kGreen, kPink};
constexpr Color kSkin = Color::Hex(0xf6c9a0);

// The drawing's origin becomes the node's pivot, so whatever turns is drawn from its joint: an arm
// from the shoulder, the lid from its hinge.
SceneObject& AddShape(SceneObject& parent, Vec3 position, const ShapeBuilder::Drawing& draw) {
    ShapeBuilder shape;
    draw(shape.WithUndersides());
    return kit::AddModel(parent, shape.Build(), position).Node();
}

void DrawGrounds(ShapeBuilder& grounds) {
    // Flat layers rise by 0.03 each, at 0, 0.03, 0.06 and 0.09, since surfaces at one height would
    // flicker through each other.
    grounds.Disc({}, 120, kGrass, 24).Disc({0, 0.03f, -4}, 9, kPaving, 20).Tile({0, 0.06f, -13}, {3.2f, 20}, kRed);
    grounds.Mirrored([](ShapeBuilder& side) {
        side.Tile({1.6f, 0.09f, -13}, {0.16f, 20}, kGold);
        for (int post = 0; post < 5; ++post) {
            const Vec3 foot(2.05f, 0, -5 - 1.8f * static_cast<float>(post)), top = foot + Vec3(0, 0.85f, 0);
            side.Cylinder(foot, 0.2f, 0.12f, kGold).Cylinder(foot, 0.06f, 0.85f, kGold).Sphere(top, 0.13f, kGold);
            const Vec3 sag = top + Vec3(0, -0.3f, -0.9f);
            side.Beam(top, sag, 0.07f, kPurple).Beam(sag, top + Vec3(0, 0, -1.8f), 0.07f, kPurple);
        }
    });
    // A fixed seed gives the same trees on every build.
    Random random(11);
    for (int i = 0; i < 70; ++i) {
        // Turning up to 110 degrees either way from positive z leaves a 140-degree gap around the
        // carpet's direction, clear of trees.
        const Vec3 foot = Euler(0, random.Range(-110.f, 110.f), 0) * Vec3(0, 0, random.Range(13.f, 42.f));
        const float size = random.Range(0.9f, 1.5f);
        grounds.Shadow(foot + Vec3(0, 0.05f, 0), Vec2(2.4f * size)).Cylinder(foot, 0.3f, 1.2f, kTimber, 5);
        grounds.Cone(foot + Vec3(0, 1, 0), 2 * size, 4 * size, kPine, 6)
            .Cone(foot + Vec3(0, 3 * size, 0), 1.4f * size, 3.4f * size, kLeaf, 6);
    }
}

void DrawPavilion(ShapeBuilder& pavilion) {
    // The two tiers are 0.4 and 0.5 high, which puts the floor at 0.9, the height where the
    // curtain, plinths and host stand.
    pavilion.Cylinder({}, 4.6f, 0.4f, kStone, 16).Cylinder({0, 0.4f, 0}, 4, 0.5f, kWood, 16);
    for (int stripe = 0; stripe < 9; ++stripe) {
        // Nine stripes are centred on zero: x runs from -3.2 to 3.2 in steps of one stripe's
        // width, so the curtain has no gaps.
        const float x = static_cast<float>(stripe - 4) * 0.8f;
        pavilion.Box({x, 0.9f, 2.6f + 0.12f * static_cast<float>(stripe % 2)}, {0.8f, 6.4f, 0.3f},
                     stripe % 2 ? kPurple : kPurple.Darker(0.18f));
        pavilion.Sheet({{x - 0.36f, 7.2f, 0.9f}, {x + 0.36f, 7.2f, 0.9f}, {x, 6.35f, 0.9f}}, kBunting[stripe % 5]);
        pavilion.Roof({x * 1.2f, 7.2f, 2}, {0.96f, 1.7f, 3}, stripe % 2 ? kSnow : kRed, kGold);
    }
    pavilion.Box({0, 7.1f, 0.55f}, {8.6f, 0.25f, 0.2f}, kGold);
    pavilion.Mirrored([](ShapeBuilder& side) {
        side.Cylinder({3.7f, 0.9f, 1.2f}, 0.28f, 6.3f, kPlaster).Box({2.6f, 0.9f, -0.6f}, {1, 1.1f, 1}, kPlaster);
        side.Lathe({2.6f, 2, -0.6f}, {{0.4f, 0}, {0.1f, 0.2f}, {0.1f, 0.5f}, {0.45f, 0.8f}, {0.52f, 1.4f}}, kGold);
    });
}

void DrawHost(ShapeBuilder& host) {
    host.Lathe({0, 0.9f, 0}, {{0.62f, 0}, {0.68f, 0.5f}, {0.5f, 1.3f}, {0.2f, 1.45f}}, kBlue);
    host.Box({0, 1.35f, 0.5f}, {0.34f, 0.85f, 0.2f}, kSnow).Box({0, 2.05f, 0.55f}, {0.5f, 0.2f, 0.16f}, kRed);
    host.Sphere({0, 2.85f, 0}, 0.62f, kSkin, 10).Sphere({0, 2.8f, 0.62f}, 0.11f, kSkin.Darker(0.12f));
    host.Cylinder({0, 3.25f, 0}, 0.8f, 0.08f, kAsphalt, 10)
        .Cylinder({0, 3.3f, 0}, 0.47f, 0.8f, kAsphalt, 10)
        .Cylinder({0, 3.33f, 0}, 0.49f, 0.2f, kGold, 10);
    host.Mirrored([](ShapeBuilder& side) {
        side.Box({0.26f, 0, 0}, {0.32f, 0.95f, 0.34f}, kAsphalt).Box({0.26f, 0, 0.12f}, {0.36f, 0.2f, 0.6f}, kTimber);
        side.Sphere({0.22f, 2.98f, 0.54f}, 0.075f, kAsphalt)
            .Beam({0.03f, 2.66f, 0.6f}, {0.36f, 2.7f, 0.5f}, 0.12f, kTimber);
    });
}

SceneObject& AddArm(SceneObject& body, float side) {
    return AddShape(body, {0.5f * side, 2.1f, 0}, [side](ShapeBuilder& arm) {
        arm.Beam({}, {0.35f * side, -0.85f, 0.1f}, 0.28f, kBlue).Sphere({0.4f * side, -0.98f, 0.12f}, 0.19f, kSnow);
    });
}

engine::ParticleSystem& AddConfetti(SceneObject& parent, Vec3 position) {
    auto& confetti = parent.AddChild("Confetti").SetLocalPosition(position).Add<engine::ParticleSystem>();
    confetti._burstCount = 50;
    confetti._spread = 40;
    confetti._speed = {5, 10};
    confetti._gravity = 7;
    confetti._lifetime = {1.2f, 2};
    confetti._size = {0.14f, 0.26f};
    confetti._colors = {std::begin(kBunting), std::end(kBunting)};
    return confetti;
}

void BuildHost(SceneObject& root, SceneObject& camera, Cast& cast) {
    // Three nested nodes keep the motions apart: Character moves and turns the host, the animator
    // drives sway, and the clips drive body. On a shared node they would overwrite each other.
    SceneObject& host = root.AddChild("Host").SetLocalPosition({0, 0.9f, -0.8f});
    SceneObject& sway = host.AddChild("Sway");
    SceneObject& body = AddShape(sway, {}, DrawHost);
    SceneObject &left = AddArm(body, -1), &right = AddArm(body, 1);

    const auto lean = [&](float degrees) {
        return AnimationClip(0.5f).Turn(sway, {}, {0, 0, degrees}, {{0, 0}, {0.5f, 1}, {1, 0}}).Loop();
    };
    auto& character = host.Add<Character>();
    character._toFace = camera;
    character._speed = 2;
    // Has to match the name given to OnInt below, whose values 0, 1 and -1 are those Character
    // sets.
    character._walkBlend = "walk";
    character._animator = sway.Add<engine::Animator>()
                              .State("idle", AnimationClip(2).Scale(sway, {{0, 1}, {0.5f, 1.025f}, {1, 1}}).Loop())
                              .State("right", lean(-6))
                              .State("left", lean(6))
                              .OnInt("walk", 0, "idle")
                              .OnInt("walk", 1, "right")
                              .OnInt("walk", -1, "left");

    // Times are fractions of the clip: in the 1.8-second bow the pose is reached at 0.63 s and
    // held until 1.26 s.
    const Curve thereAndBack{{0, 0}, {0.35f, 1}, {0.7f, 1}, {1, 0}};
    const Ref<engine::ParticleSystem> confetti = AddConfetti(root, {0, 4, -1});
    cast.bow = kit::motion::Clip(
        body, AnimationClip(1.8f).Turn(body, {}, {18, 0, 0}, thereAndBack).Turn(right, {}, {0, 0, 110}, thereAndBack));
    // Two hops, the first to 0.7 and the second to 0.7 * 0.7 = 0.49.
    cast.cheer = kit::motion::Clip(
        body, AnimationClip(1.1f)
                  .Move(body, {}, {0, 0.7f, 0}, {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 0.7f}, {1, 0}})
                  .Turn(left, {}, {0, 0, -130}, thereAndBack)
                  .Turn(right, {}, {0, 0, 130}, thereAndBack)
                  .At(0.1f, [confetti] {
                      confetti->EmitBurst();
                      kit::sounds::Play(kit::sounds::Fanfare());
                  }));
}

Chest& BuildChest(SceneObject& root) {
    auto& chest = root.AddChild("Chest").SetLocalPosition({0, 0.08f, -6.5f}).Add<Chest>();
    SceneObject& body = AddShape(chest.Node(), {}, [](ShapeBuilder& box) {
        box.Box({}, {2.4f, 1.3f, 1.6f}, kTeal)
            .Dome({0, 1.3f, 0}, 0.72f, 0.3f, kGold)
            .Box({0, 0.75f, -0.82f}, {0.42f, 0.5f, 0.12f}, kGold);
        box.Mirrored([](ShapeBuilder& side) { side.Box({0.85f, 0, 0}, {0.26f, 1.32f, 1.68f}, kGold); });
    });
    // The node sits on the box's back edge, half its depth of 1.6 from the middle, and the lid is
    // drawn 0.8 forward of it, so a turn swings it as on a hinge.
    SceneObject& lid = AddShape(body, {0, 1.32f, 0.8f}, [](ShapeBuilder& top) {
        top.Taper({0, 0, -0.8f}, {2.44f, 0.62f, 1.64f}, {2.44f, 0.9f}, kTeal.Lighter(0.08f));
        top.Mirrored([](ShapeBuilder& side) {
            side.Taper({0.85f, -0.03f, -0.8f}, {0.26f, 0.7f, 1.72f}, {0.26f, 0.96f}, kGold);
        });
    });
    // Hidden at zero size until a clip scales it.
    body.SetLocalScale(0);

    // Captures the reference by value because the clips outlive this function.
    const auto burst = [confetti = Ref<engine::ParticleSystem>(AddConfetti(chest.Node(), {0, 1.4f, 0}))] {
        confetti->EmitBurst();
        kit::sounds::Play(kit::sounds::Coins());
    };
    const Curve squash{{0, 1}, {0.25f, 0.88f}, {0.6f, 1.12f}, {1, 1}};
    const Vec3 open{105, 0, 0};
    // Turning from zero to zero shuts the lid again if it was left open.
    chest._rize = kit::motion::Clip(body, AnimationClip(0.5f).Scale(body, Curve::Overshoot()).Turn(lid, {}, {}));
    chest._open = kit::motion::Clip(
        body, AnimationClip(0.45f).Scale(body, squash).Turn(lid, {}, open, Curve::Overshoot()).At(0.1f, burst));
    // Starts from the open lid, so it belongs after _open. At a quarter of the clip the curve is
    // at 0.8, which brings the lid from 105 down to 21 degrees before it swings back.
    chest._secondOpen = kit::motion::Clip(
        body,
        AnimationClip(0.45f).Scale(body, squash).Turn(lid, open, {}, {{0, 0}, {0.25f, 0.8f}, {1, 0}}).At(0.15f, burst));
    return chest;
}

} // namespace

Cast Build(SceneObject& root, SceneObject& camera) {
    AddShape(root, {}, DrawGrounds);
    AddShape(root, {}, DrawPavilion);
    Cast cast{.chest = BuildChest(root)};
    BuildHost(root, camera, cast);
    return cast;
}

} // namespace stage
