/*
 * Turns the rows of kBreeds into jointed dragons with looping idle, attack and victory clips.
 * DragonBodies wraps each level in a template, whose lambda has Assemble draw the parts and hang
 * them on a tree of nodes, then makes the clips around the Rig that comes back. A playing clip
 * works out a Pose from its progress and hands it to Rig::Show, which sets the nodes. Each moving
 * part is drawn around its own origin, because that is the point it turns about.
 */
#include "minigame/ui/dragons/dragon_bodies.h"

#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/effects/impacts.h"

namespace Emberfold {
namespace {

using engine::AnimationClip;
using kit::ShapeBuilder;
using namespace kit::world;

// The wingspan is a factor on the wing alone, size one on the whole dragon. Spikes must be 0 or at
// least 2, because DrawTorso divides by one less than their number.
struct Breed {
    Color hide, wings, belly;
    float size;
    float wingspan;
    float horns;
    int spikes;
    int heads;
    bool crowned;
    ParticleEffectType breath;
};

using enum ParticleEffectType;
constexpr Color kIce = Color::Hex(0xdff3ff);
constexpr Color kNight = Color::Hex(0x4a4266);

/// From level 1 up.
constexpr Breed kBreeds[] = {
    {kTeal, Color::Hex(0x7df0e0), kPlaster, 0.86f, 0.8f, 0.16f, 0, 1, false, FireballSmall},
    {kRed, Color::Hex(0xffa06b), kWheat, 0.96f, 0.95f, 0.3f, 3, 1, false, FireballSmall},
    {kBlue, Color::Hex(0x9ad8ff), kIce, 1.04f, 1.05f, 0.42f, 4, 1, false, Fireball},
    {kPurple, kPink, kPlaster, 1.1f, 1.1f, 0.55f, 5, 1, false, Fireball},
    {kOrange, kRed, kPlaster, 1.14f, 1.1f, 0.35f, 4, 2, false, Fireball},
    {kPine, kGold, kWheat, 1.18f, 1.15f, 0.55f, 5, 2, false, FireballBig},
    {kIce, kGlass, kGlass, 1.2f, 1.2f, 0.65f, 6, 1, true, BeamSmall},
    {kNight, kFire, kFire, 1.22f, 1.2f, 0.45f, 6, 3, false, FireballBig},
    {kPink, kPurple, kIce, 1.24f, 1.25f, 0.55f, 6, 2, true, Beam},
    {kGold, kRed, kPlaster, 1.28f, 1.25f, 0.6f, 7, 3, true, FireballBig},
};

void DrawTorso(ShapeBuilder& shape, const Breed& breed) {
    shape.Sphere({0, 0.58f, 0}, {0.42f, 0.42f, 0.58f}, breed.hide, 7)
        .Sphere({0, 0.56f, 0.24f}, {0.31f, 0.34f, 0.4f}, breed.belly, 7)
        .Mirrored([&](ShapeBuilder& side) {
            side.Sphere({0.33f, 0.32f, -0.2f}, {0.18f, 0.28f, 0.26f}, breed.hide.Darker(0.1f), 5)
                .Box({0.36f, 0, -0.08f}, {0.22f, 0.12f, 0.36f}, breed.hide.Darker(0.15f))
                .Beam({0.26f, 0.5f, 0.3f}, {0.28f, 0.08f, 0.44f}, 0.17f, breed.hide.Darker(0.1f))
                .Box({0.28f, 0, 0.52f}, {0.2f, 0.1f, 0.22f}, breed.belly);
        });
    // Spreads the spikes evenly from z 0.2 back to -0.48 and lowers them with the curve of the
    // back. Three of them stand at z 0.2, -0.14 and -0.48, at heights of about 0.91, 0.92 and
    // 0.76.
    for (int i = 0; i < breed.spikes; ++i) {
        const float z = Lerp(0.2f, -0.48f, static_cast<float>(i) / static_cast<float>(breed.spikes - 1));
        shape.Cone({0, 0.94f - z * z * 0.8f, z}, 0.11f, 0.3f, breed.belly, 4);
    }
}

/// With its neck, which begins at the origin.
void DrawHead(ShapeBuilder& shape, const Breed& breed) {
    shape.Beam({}, {0, 0.5f, 0.2f}, 0.3f, breed.hide, 6)
        .At({0, 0.58f, 0.26f}, Euler(-14, 0, 0), [&](ShapeBuilder& head) {
            head.Sphere({}, {0.31f, 0.27f, 0.32f}, breed.hide.Lighter(0.06f), 7)
                .Taper({0, -0.12f, 0.36f}, {0.36f, 0.18f, 0.44f}, {0.28f, 0.4f}, breed.hide.Lighter(0.14f))
                .Box({0, -0.21f, 0.32f}, {0.3f, 0.08f, 0.42f}, breed.belly)
                .Mirrored([&](ShapeBuilder& side) {
                    side.Sphere({0.16f, 0.14f, 0.17f}, 0.115f, kSnow, 6)
                        .Sphere({0.17f, 0.18f, 0.24f}, 0.065f, kShadow, 5)
                        .Sphere({0.08f, 0.06f, 0.5f}, 0.035f, kShadow, 4)
                        .At({0.17f, 0.16f, -0.1f}, Euler(-30, 0, -24),
                            [&](ShapeBuilder& horn) { horn.Cone({}, 0.085f, breed.horns + 0.1f, kPlaster, 5); })
                        .Sheet({{0.27f, 0.06f, -0.02f}, {0.5f, 0.12f, -0.2f}, {0.27f, -0.1f, -0.12f}}, breed.wings);
                });
            if (breed.crowned)
                head.Around({0, 0, -0.04f}, 5, [](ShapeBuilder& point) {
                    point.Cone({0, 0.22f, 0.11f}, 0.07f, 0.26f, kGold.Lighter(0.2f), 4);
                });
        });
}

/// The right one, from its shoulder.
void DrawWing(ShapeBuilder& shape, const Breed& breed) {
    // The skin is a fan of six sheets from the wrist to neighbouring points of the edge, in two
    // alternating shades. Points 0, 2 and 4 are the tips that jut out, so they get the fingers;
    // the last two lie at x 0, where the wing meets the shoulder.
    const Vec3 wrist(0.36f, 0.16f, 0.34f);
    const std::vector<Vec3> edge{{0.9f, 0.05f, 0.12f},  {0.62f, 0.05f, -0.02f}, {0.66f, 0, -0.34f},
                                 {0.4f, 0.02f, -0.24f}, {0.28f, 0, -0.5f},      {0, 0, -0.28f},
                                 {0, 0, 0.06f}};
    shape.At({}, Quat(), Vec3(breed.wingspan), [&](ShapeBuilder& wing) {
        for (size_t i = 0; i + 1 < edge.size(); ++i)
            wing.Sheet({wrist, edge[i], edge[i + 1]}, i % 2 ? breed.wings : breed.wings.Lighter(0.12f));
        wing.Beam({}, wrist, 0.1f, breed.hide).Cone(wrist, 0.06f, 0.18f, kPlaster, 4);
        for (const size_t finger : {0, 2, 4}) wing.Beam(wrist, edge[finger], 0.05f, breed.hide, 3);
    });
}

void DrawTail(ShapeBuilder& shape, const Breed& breed) {
    // Each beam starts a little before the last one ends, at z -0.28 against -0.32 for the second,
    // so that no gap opens at the bends.
    shape.Beam({}, {0.04f, -0.12f, -0.32f}, 0.28f, breed.hide, 5)
        .Beam({0.03f, -0.12f, -0.28f}, {0.14f, -0.04f, -0.58f}, 0.17f, breed.hide, 5)
        .Beam({0.13f, -0.05f, -0.55f}, {0.18f, 0.14f, -0.74f}, 0.1f, breed.hide)
        .Sheet({{0.18f, 0.1f, -0.66f}, {0.37f, 0.15f, -0.76f}, {0.2f, 0.3f, -1.02f}, {0, 0.15f, -0.78f}}, breed.wings);
}

/// The parts that the clips move.
struct Rig {
    Ref<SceneObject> body, tail, leftWing, rightWing;
    std::vector<Ref<SceneObject>> heads;

    struct Pose {
        Vec3 offset;
        float lean = 0, turn = 0;
        float flap = 0, nod = 0, look = 0, wag = 0;
    };

    // Sets the whole pose at once: a field that a clip leaves out is 0 and so clears what another
    // clip left there. The left wing is a mirror image, hence the opposite angle.
    void Show(const Pose& pose) const {
        body->SetLocalPosition(pose.offset).SetLocalRotation(Euler(pose.lean, pose.turn, 0));
        tail->SetLocalRotation(Euler(0, pose.wag, 0));
        rightWing->SetLocalRotation(Euler(0, 0, pose.flap));
        leftWing->SetLocalRotation(Euler(0, 0, -pose.flap));
        for (const auto& head : heads) {
            // A head's place also spreads it. Of three heads at x -0.27, 0 and 0.27, the outer two
            // look 18.9 degrees to either side and tilt by 25.65, while the middle one stays
            // straight.
            const float fan = head->LocalPosition().x;
            head->SetLocalRotation(Euler(pose.nod, pose.look + fan * 70, -fan * 95));
        }
    }
};

// Progress runs from 0 to 1 over a clip. Cycles must be a whole number, so that the wave ends at
// the 0 it began with and the loop shows no jump.
float Wave(float progress, float cycles) {
    return std::sin(progress * cycles * 2 * engine::kPi);
}

Rig Assemble(SceneObject& root, const Breed& breed, int level) {
    const auto part = [&](SceneObject& parent, const char* name, Vec3 position,
                          void (*draw)(ShapeBuilder&, const Breed&)) -> SceneObject& {
        // The mesh goes by level and part name, so a part that is drawn differently needs a name
        // of its own, as the two wings have.
        const auto mesh = kit::SharedMesh(Format("Dragon {0} {1}", level, name),
                                          [&](ShapeBuilder& shape) { draw(shape.WithUndersides(), breed); });
        return kit::AddModel(parent, mesh, position).Node();
    };
    root.SetLocalScale(breed.size);
    // Hangs from the root and not from the body, so it stays on the ground while the body rises
    // and leans.
    part(root, "shadow", {},
         [](ShapeBuilder& shape, const Breed&) { shape.Shadow({0, 0.04f, 0}, {0.85f, 0.9f}, 0.35f); });

    SceneObject& body = part(root, "torso", {}, DrawTorso);
    // The order must follow the fields of Rig. All four have the same type, so a swapped pair
    // would still compile and move the wrong part.
    Rig rig{body, part(body, "tail", {0, 0.5f, -0.45f}, DrawTail),
            part(body, "left wing", {-0.24f, 0.84f, 0},
                 [](ShapeBuilder& shape, const Breed& kind) {
                     shape.At({}, Quat(), {-1, 1, 1}, [&](ShapeBuilder& mirrored) { DrawWing(mirrored, kind); });
                 }),
            part(body, "right wing", {0.24f, 0.84f, 0}, DrawWing)};
    for (int i = 0; i < breed.heads; ++i) {
        // Centres the row on x 0: one head stands at 0, two at -0.18 and 0.18, three at -0.27, 0
        // and 0.27. More heads are also smaller, at scales of 1, 0.9 and 0.8.
        const float x =
            (static_cast<float>(i) - static_cast<float>(breed.heads - 1) / 2) * (breed.heads == 2 ? 0.36f : 0.27f);
        rig.heads.emplace_back(part(body, "head", {x, 0.74f, 0.32f}, DrawHead)
                                   .SetLocalScale(1.1f - 0.1f * static_cast<float>(breed.heads)));
    }
    return rig;
}

/// Rears back, then lunges and breathes.
AnimationClip Attack(const Rig& rig, const Breed& breed, SceneObject& root) {
    // At 0.3 the curve is -1, which puts the body at z -0.61 with a lean of -9 and a nod of -18.
    // At 0.45 it is 1, which gives z -0.29, a lean of 9 and a nod of 30. It is 0 at both ends, so
    // the loop closes.
    const Curve lunge{{0, 0}, {0.3f, -1}, {0.45f, 1}, {0.75f, 0.8f}, {1, 0}};
    AnimationClip clip(1.1f, [rig, lunge](float t) {
        rig.Show({.offset = {0, 0.3f + 0.08f * Wave(t, 2), 0.16f * lunge(t) - 0.45f},
                  .lean = 9 * lunge(t),
                  .flap = 16 - 32 * Wave(t, 2),
                  .nod = 6 + 24 * lunge(t),
                  .wag = 22 * Wave(t, 1)});
    });

    auto& breath = root.Add<Effects::EffectOrigin>();
    // Hangs from the root and not from a head, so the breath leaves from one point on the centre
    // line, whatever the pose and the number of heads.
    breath._origin = root.AddChild("Mouth").SetLocalPosition({0, 1.2f, 0.85f});
    breath._effectType = breed.breath;
    auto& impact = root.Add<ImpactSource>();
    // The root's scale applies to this point too. Dividing by size cancels it, so small and large
    // dragons reach equally far: at 0.86 the local 2.09 comes back to 1.8.
    impact._point = root.AddChild("Impact").SetLocalPosition({0, 0.5f, 1.8f / breed.size});

    for (const float time : {0.44f, 0.52f, 0.6f, 0.68f, 0.76f, 0.84f})
        clip.At(time, engine::Weakly(&breath, &Effects::EffectOrigin::Play));
    // The attack roars as the dragon sets about its target, not at every breath.
    clip.OnEnter(SoundAnimationPlayer{SoundType::Fire});
    // One hit in each round, between the second breath and the third.
    return clip.At(0.58f, engine::Weakly(&impact, &ImpactSource::Impact)).Loop();
}

Template<DiggerGraphics> Body(int level) {
    // Level is captured by value because the lambda outlives this call. It must be 1 or more, as
    // row 0 of kBreeds belongs to level 1.
    return Template<DiggerGraphicsAnimation>([level](DiggerGraphicsAnimation& graphics) {
        const Breed& breed = kBreeds[level - 1];
        const Rig rig = Assemble(graphics.Node(), breed, level);
        graphics._motionSmooth = 0.06f;
        graphics._animation = graphics.Node().Add<engine::AnimationPlayer>();
        graphics._attack = Attack(rig, breed, graphics.Node());
        // Each level breathes at its own pace, so that a crowd does not move as one, and half turns to show its flank.
        const float side = level % 2 ? 1 : -1;
        graphics._idle = AnimationClip(2.6f + 0.17f * static_cast<float>(level), [rig, side](float t) {
                             rig.Show({.offset = {0, 0.04f + 0.04f * Wave(t, 2), 0},
                                       .lean = -6,
                                       .turn = side * 32,
                                       .flap = 20 + 14 * Wave(t, 2),
                                       .nod = 4 * Wave(t, 2) - 4,
                                       .look = 22 * Wave(t, 1),
                                       .wag = 25 * Wave(t, 2)});
                         }).Loop();
        // The body floats between 0.4 and 1.4 and never lands. One full turn in each round brings
        // it back to where it faced, so the loop is seamless.
        graphics._win = AnimationClip(1.1f, [rig](float t) {
                            rig.Show({.offset = {0, 0.9f + 0.5f * Wave(t, 1), 0},
                                      .lean = -20,
                                      .turn = 360 * t,
                                      .flap = 15 + 40 * Wave(t, 3),
                                      .nod = -20});
                        }).Loop();
    });
}

} // namespace

std::vector<Template<DiggerGraphics>> DragonBodies() {
    std::vector<Template<DiggerGraphics>> bodies;
    // The index is the level, so the loop runs one past the number of rows: ten breeds give eleven
    // bodies, and levels 0 and 1 look the same. A new row adds a level by itself.
    for (int level = 0; level <= std::ssize(kBreeds); ++level) bodies.push_back(Body(std::max(level, 1)));
    return bodies;
}

} // namespace Emberfold
