/*
 * Lets drawing into a texture wait until the texture is needed. `Paint` only stores a function;
 * `Resolve` finds storage, runs the function with that storage as the target and puts the caller's
 * GL state back. Storage comes from `Spares` if a released picture of the same size and sample
 * count left some, and returns there through `Release`. `Filter` draws one texture over the bound
 * framebuffer and serves both blurring and presenting.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/render/frame.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// One triangle covers the whole screen without a vertex buffer. Vertices 0, 1 and 2 land at (-1,
// -1), (3, -1) and (-1, 3), and `uv` runs from 0 to 1 over the part that is visible.
constexpr std::string_view kCoverScreen = R"(
uniform bool flip;
out vec2 uv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = vec2(corner.x, flip ? 1.0 - corner.y : corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kCopy = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

// Averages four diagonal samples. At a reach of 1.5 pixels in a source of equal size, the pixel
// centred on 10.5 samples at 9 and 12, on the borders between texels, where linear filtering
// blends the neighbours as well.
constexpr std::string_view kBlur = R"(
uniform sampler2D picture;
uniform vec2 reach;
in vec2 uv;
out vec4 pixel;
void main() {
    vec2 across = vec2(reach.x, -reach.y);
    pixel = (texture(picture, uv + reach) + texture(picture, uv - reach) +
             texture(picture, uv + across) + texture(picture, uv - across)) / 4.0;
})";

struct Filters {
    Shader copy{kCoverScreen, kCopy};
    Shader blur{kCoverScreen, kBlur};
};

// The source is resolved before any state is set, because resolving may itself draw. Blending and
// depth testing are left off: inside `Resolve` the `SavedState` puts them back, while after
// `Present` they stay off.
void Filter(const Shader& shader, Texture& source, Vec2 reach = {}) {
    const unsigned picture = source.Resolve();
    shader.Use();
    glUniform1i(shader.Uniform("flip"), !source.IsBottomUp());
    // The copy shader has no `reach`; its location is then -1, which GL ignores.
    glUniform2f(shader.Uniform("reach"), reach.x, reach.y);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Frame::Counters().draws;
}

/// A texture may be resolved in the middle of somebody else's drawing, who must not notice.
class SavedState {
public:
    // The bindings are recorded by the member initialisers further down, which run before this
    // body.
    SavedState() {
        for (size_t i = 0; i < kSwitches.size(); ++i) _switches[i] = glIsEnabled(kSwitches[i]);
        glGetIntegerv(GL_VIEWPORT, _viewport);
    }
    SavedState(const SavedState&) = delete;
    ~SavedState() {
        for (size_t i = 0; i < kSwitches.size(); ++i) _switches[i] ? glEnable(kSwitches[i]) : glDisable(kSwitches[i]);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glUseProgram(_program);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBindTexture(GL_TEXTURE_2D, _texture);
    }

private:
    static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE};

    static GLuint Bound(GLenum binding) {
        GLint name = 0;
        glGetIntegerv(binding, &name);
        return static_cast<GLuint>(name);
    }

    std::array<bool, kSwitches.size()> _switches{};
    GLint _viewport[4] = {};
    GLuint _framebuffer = Bound(GL_DRAW_FRAMEBUFFER_BINDING);
    GLuint _program = Bound(GL_CURRENT_PROGRAM);
    GLuint _vertexArray = Bound(GL_VERTEX_ARRAY_BINDING);
    GLuint _buffer = Bound(GL_ARRAY_BUFFER_BINDING);
    GLuint _texture = Bound(GL_TEXTURE_BINDING_2D);
};

/// The GPU's objects behind one picture.
struct Storage {
    // A plain record of GL names: copying it duplicates nothing on the GPU, and destroying it
    // frees nothing. Exactly one picture or `Spares` should hold a given set at a time.
    Vec2i size;
    int samples = 0;
    unsigned texture = 0;
    std::array<unsigned, 2> framebuffers{}, renderbuffers{};

    static Storage Create(Vec2i size, int samples) {
        Storage made{.size = size, .samples = samples};
        glGenTextures(1, &made.texture);
        glBindTexture(GL_TEXTURE_2D, made.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

        glGenFramebuffers(2, made.framebuffers.data());
        glGenRenderbuffers(2, made.renderbuffers.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum slot) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
        };
        glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffers[0]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
        // With several samples, drawing goes to a multisampled buffer in the second framebuffer,
        // as the texture holds one sample a pixel. Otherwise the second framebuffer stays unused.
        if (samples > 1) {
            glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffers[1]);
            attach(made.renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        }
        // Attaches to whichever framebuffer was bound last, which is the one that gets drawn into.
        attach(made.renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        return made;
    }
};

/// What released pictures leave behind, for the next picture of the same size. Drivers tend to hold on to the memory
/// of what is deleted, so without these every trip to a scene and back would cost its cameras' back buffers anew.
class Spares {
public:
    Spares() = default;
    Spares(const Spares&) = delete;
    ~Spares() {
        for (const Storage& storage : _kept) Delete(storage);
    }

    std::optional<Storage> Take(Vec2i size, int samples) {
        const auto match = std::ranges::find_if(
            _kept, [&](const Storage& kept) { return kept.size == size && kept.samples == samples; });
        if (match == _kept.end()) return std::nullopt;
        const Storage taken = *match;
        // Taken off the list so that two pictures can never share the same storage.
        _kept.erase(match);
        return taken;
    }

    void Keep(const Storage& storage) {
        // A scene has a back buffer or two: more than that would only hold on to memory that nobody asks for again.
        if (_kept.size() == kMost) {
            // New entries go to the back, so the front one has waited longest.
            Delete(_kept.front());
            _kept.erase(_kept.begin());
        }
        _kept.push_back(storage);
    }

private:
    static constexpr size_t kMost = 3;

    static void Delete(const Storage& storage) {
        glDeleteFramebuffers(2, storage.framebuffers.data());
        glDeleteRenderbuffers(2, storage.renderbuffers.data());
        glDeleteTextures(1, &storage.texture);
    }

    std::vector<Storage> _kept;
};

} // namespace

// Makes no GL calls. Painting again before anybody looks replaces the earlier function, which then
// never runs.
void RenderTexture::Paint(std::function<void()> draw, int samples) {
    _pending = std::move(draw);
    _samples = std::max(samples, 1);
}

void RenderTexture::PaintBlurred(std::shared_ptr<Texture> source, int passes, float spread) {
    // `reach` turns pixels into texture coordinates: 1.5 pixels of a picture 300 wide are 0.005.
    // The size is captured by value, so the function does not refer back to this picture.
    Paint([source = std::move(source), passes, reach = spread / Vec2(_size), size = _size] {
        const Shader& blur = Global<Filters>().blur;
        // Two helpers take turns, because a pass cannot read the texture it is drawing into. When
        // they go out of scope, their storage goes to `Spares`, ready for the next blur of this
        // size.
        RenderTexture even(size), odd(size);
        Texture* latest = source.get();
        for (int pass = 1; pass < passes; ++pass) {
            RenderTexture& next = pass % 2 == 0 ? even : odd;
            next.Paint([&] { Filter(blur, *latest, reach); });
            // Resolved at once, while `latest` still names the previous pass. The nested `Resolve`
            // then binds the outer target again for the final pass.
            next.Resolve();
            latest = &next;
        }
        // The last pass goes straight into this picture, which is why the loop makes one fewer.
        // With `passes` at 1 or below, this is the only one.
        Filter(blur, *latest, reach);
    });
}

void RenderTexture::Allocate() {
    _allocatedSamples = _samples;
    const auto spare = Global<Spares>().Take(_size, _samples);
    const Storage storage = spare ? *spare : Storage::Create(_size, _samples);
    _texture = storage.texture;
    std::ranges::copy(storage.framebuffers, _framebuffers);
    std::ranges::copy(storage.renderbuffers, _renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
    // Reused storage still shows the picture it held before.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

unsigned RenderTexture::Resolve() {
    if (_texture && !_pending) return _texture;
    // Taken out before anything else, since `Release` below would discard it. It also means that a
    // drawing which resolves this same picture gets the texture back instead of starting over.
    const auto draw = std::exchange(_pending, nullptr);
    if (_allocatedSamples != _samples) Release();

    const SavedState saved;
    // Clearing and blitting are both cut off by the scissor box, which may still be set from the
    // caller's drawing.
    glDisable(GL_SCISSOR_TEST);
    if (!_texture) Allocate();
    if (!draw) return _texture;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[_samples > 1 ? 1 : 0]);
    glViewport(0, 0, _size.x, _size.y);
    draw();
    if (_samples > 1) {
        // Only the draw side is rebound. The blit reads from the multisampled framebuffer bound
        // above, so `draw` has to leave that binding in place, and merges its samples into the
        // texture.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[0]);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return _texture;
}

// Drops a waiting drawing even if no storage was ever allocated. Setting `_texture` to 0 makes a
// second call harmless and has the next `Resolve` allocate again.
void RenderTexture::Release() {
    _pending = nullptr;
    if (!_texture) return;
    Global<Spares>().Keep({.size = _size,
                           .samples = _allocatedSamples,
                           .texture = std::exchange(_texture, 0),
                           .framebuffers = {_framebuffers[0], _framebuffers[1]},
                           .renderbuffers = {_renderbuffers[0], _renderbuffers[1]}});
}

void RenderTexture::Present() {
    Filter(Global<Filters>().copy, *this);
}

} // namespace engine
