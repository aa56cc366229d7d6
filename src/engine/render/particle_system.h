#pragma once

#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Throws small tumbling meshes. They fly in world space, so the system can move on and fire again elsewhere.
/// A particle's path is a formula of its age: nothing is simulated in frames that are not drawn.
class ParticleSystem final : public Renderer {
public:
    /// Each particle draws a value between the two.
    struct Span {
        float min;
        float max;
    };

    /// How many particles make one burst.
    float _burstCount = 10;
    /// Particles a second while playing.
    float _rate = 0;
    bool _playOnEnable = false;

    /// Particles start anywhere in this box around the object.
    Vec3 _area;
    /// They leave within this many degrees of `_direction`, in the object's space; 180 is every way.
    float _spread = 180;
    Vec3 _direction = kUp;
    Span _speed{1, 2};
    Span _lifetime{0.5f, 0.8f};
    Span _size{0.2f, 0.4f};
    /// Degrees a second, at most.
    float _spin = 180;
    /// Downward acceleration; negative for what rises.
    float _gravity = 0;
    /// How quickly the starting speed fades, per second.
    float _drag = 0;
    Curve _sizeOverLife{{0, 0.4f}, {0.2f, 1}, {1, 0}};
    /// Each particle takes one of these, multiplied by the gradient.
    std::vector<Color> _colors{kWhite};
    Gradient _colorOverLife;

    /// About one unit across. Without one, a small gem.
    std::shared_ptr<const Mesh> _mesh;
    /// Without one, unlit and opaque.
    std::shared_ptr<Material> _material;

    /// The lower quality levels make fewer than asked for.
    void Emit(int count);
    /// `_burstCount` of them, halves rounded to even.
    void EmitBurst() { Emit(RoundToInt(_burstCount)); }
    /// Starts the steady stream. Stopping lets the particles in the air live on.
    void Play();
    void Stop() { _stream.Stop(); }
    bool IsPlaying() const { return _stream.IsRunning(); }
    int ParticleCount() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) const override;

private:
    struct Particle {
        double birth;
        float lifetime;
        float size;
        Vec3 origin;
        Vec3 velocity;
        Vec3 spin;
        Color color;

        float Age() const;
        bool IsAlive() const { return Age() < lifetime; }
        double Death() const { return birth + lifetime; }
    };

    void OnEnable() override;
    void OnDisable() override;
    Routine Stream();
    void Spawn();
    Vec3 PositionOf(const Particle& particle) const;
    bool IsSpent() const;

    std::vector<Particle> _particles;
    /// When the last of them dies, so that a spent system costs nothing to cull.
    double _lastDeath = 0;
    /// When the dead were last cleared away; many bursts in one frame, one for each building a region shows, would
    /// otherwise each look through all the particles of the others.
    double _sweptAt = -1;
    RoutineHandle _stream;
    /// Where the living particles are in the frame being drawn, kept for its room.
    mutable std::vector<std::pair<Mat4, Color>> _shown;
};

} // namespace engine
