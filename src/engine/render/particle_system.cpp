/*
 * Keeps a record of how each particle was born and works out the rest from its age when asked.
 * `Emit` clears away the dead and spawns new particles, either from a direct call or from the
 * `Stream` routine that `Play` starts. `WorldBounds` and `Submit` skip their loops once the clock
 * has passed `_lastDeath`, the latest death of all particles spawned so far.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Apart from the game's generator, so that the quality level cannot change what happens in the game.
struct Dice : Random {};

std::shared_ptr<const Mesh> MakeGem() {
    std::vector<Vertex> vertices;
    for (const Vec3& tip : {kUp, -kUp, kRight, kForward, -kRight, -kForward}) {
        // Halving the tips makes the gem one unit across. The darkening runs from 0 at the top
        // through 0.1 at the sides to 0.2 at the bottom.
        vertices.push_back({tip / 2.f, tip, kWhite.Darker(0.1f - 0.1f * tip.y).Bytes()});
    }
    Mesh::Indices indices;
    // Vertices 0 and 1 are top and bottom, 2 to 5 the ring between. The remainder closes the ring:
    // the last step gives the triangles 0, 2, 5 and 1, 5, 2, turned opposite ways so that both
    // face outwards.
    for (uint32_t i = 0; i < 4; ++i)
        indices.insert(indices.end(), {0, 2 + (i + 1) % 4, 2 + i, 1, 2 + i, 2 + (i + 1) % 4});
    return std::make_shared<Mesh>(std::move(vertices), std::vector<Mesh::Indices>{std::move(indices)});
}

struct DefaultShape {
    std::shared_ptr<const Mesh> mesh = MakeGem();
};

} // namespace

float ParticleSystem::Particle::Age() const {
    // Subtracted as doubles and only then narrowed, so ages stay exact however long the clock has
    // run.
    return static_cast<float>(Time::PreciseNow() - birth);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // The clock stands still within a frame, so one sweep a frame finds every particle that has died.
    if (const double now = Time::PreciseNow(); now != _sweptAt) {
        std::erase_if(_particles, [](const Particle& particle) { return !particle.IsAlive(); });
        _sweptAt = now;
    }
    // Rounded up, so that a small burst never vanishes: 5 asked for at a share of 0.5 makes 3, and
    // 1 makes 1 at every level.
    for (int left = CeilToInt(static_cast<float>(count) * Quality::Current().particles); left > 0; --left) Spawn();
}

void ParticleSystem::Spawn() {
    Random& dice = Global<Dice>();
    const auto draw = [&](Span span) { return dice.Range(span.min, span.max); };
    const auto either = [&] { return Vec3{dice.Value(), dice.Value(), dice.Value()} * 2.f - 1.f; };

    // Drawing the cosine evenly, not the angle, spreads the directions evenly over the cone; even
    // angles would crowd around its axis.
    const float along = dice.Range(std::cos(glm::radians(_spread)), 1.f);
    const Vec3 inCone = Euler(glm::degrees(std::acos(along)), dice.Range(0.f, 360.f), 0) * kUp;
    // Read from the right: the cone around up is tilted towards `_direction`, then turned with the
    // object into world space.
    const Vec3 direction = Node().Rotation() * Quat(kUp, Normalized(_direction)) * inCone;
    _particles.push_back({Time::PreciseNow(), draw(_lifetime), draw(_size),
                          Node().TransformPoint(either() * _area / 2.f), direction * draw(_speed), either() * _spin,
                          dice.Pick(_colors)});
    // Lifetimes are random, so a newer particle may die before an older one.
    _lastDeath = std::max(_lastDeath, _particles.back().Death());
}

void ParticleSystem::Play() {
    if (!IsPlaying() && _rate > 0 && IsActiveAndEnabled()) _stream = StartRoutine(Stream());
}

Routine ParticleSystem::Stream() {
    // Starting at 1 sends the first particle off at once, and fractions carry over: at 0.4 a
    // frame, the next comes on the third frame and leaves 0.2 owed. The quality share is applied
    // here because `Emit(1)` always rounds up to one.
    for (float owed = 1;; owed += _rate * Quality::Current().particles * Time::Delta()) {
        for (; owed >= 1; --owed) Emit(1);
        co_await NextFrame();
    }
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(_particles, &Particle::IsAlive));
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
    const float age = particle.Age();
    // The integral of a speed that fades exponentially. With a drag of 2 a particle never gets
    // further than half a second of its starting speed would take it. Zero drag needs its own
    // case, as the formula would divide by zero.
    const float travel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    return particle.origin + particle.velocity * travel - kUp * (_gravity * age * age / 2);
}

bool ParticleSystem::IsSpent() const {
    return Time::PreciseNow() >= _lastDeath;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds = Bounds::Around(Node().Position(), Vec3(0));
    if (IsSpent()) return bounds;
    for (const Particle& particle : _particles) {
        if (particle.IsAlive()) bounds.Encapsulate(Bounds::Around(PositionOf(particle), Vec3(particle.size)));
    }
    return bounds;
}

void ParticleSystem::Submit(DrawList& list, const Camera&) const {
    constexpr Material kUnlit{.lit = false};
    if (IsSpent()) return;
    const auto& shape = _mesh ? _mesh : Global<DefaultShape>().mesh;
    _shown.clear();
    std::optional<Bounds> cloud;
    for (const Particle& particle : _particles) {
        if (!particle.IsAlive()) continue;
        const float age = particle.Age(), life = age / particle.lifetime;
        // The floor keeps the transform invertible when the curve reaches 0, as the default one
        // does at the end of life.
        const Vec3 size(std::max(particle.size * _sizeOverLife(life), 1e-4f)), position = PositionOf(particle);
        // Counting from one second gives each particle a turn of its own at birth; otherwise a
        // burst would start out all aligned.
        _shown.push_back({Compose(position, Euler(particle.spin * (age + 1)), size),
                          particle.color * _colorOverLife.Evaluate(life)});
        const Bounds extent = Bounds::Around(position, size);
        cloud ? cloud->Encapsulate(extent) : void(cloud = extent);
    }
    if (!cloud) return;
    const Material& material = _material ? *_material : kUnlit;
    // Done in a second pass because each copy is added with the centre of the whole cloud, known
    // only once all the living have been measured.
    for (const auto& [transform, tint] : _shown) list.AddCopy(shape, material, cloud->Center(), transform, tint);
}

} // namespace engine
