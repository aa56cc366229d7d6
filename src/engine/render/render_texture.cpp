#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/global.h"
#include "engine/render/frame.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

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

void Filter(const Shader& shader, Texture& source, Vec2 reach = {}) {
    const unsigned picture = source.Resolve();
    shader.Use();
    glUniform1i(shader.Uniform("flip"), !source.IsBottomUp());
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

} // namespace

void RenderTexture::Paint(std::function<void()> draw, int samples) {
    _pending = std::move(draw);
    _samples = std::max(samples, 1);
}

void RenderTexture::PaintBlurred(std::shared_ptr<Texture> source, int passes, float spread) {
    Paint([source = std::move(source), passes, reach = spread / Vec2(_size), size = _size] {
        const Shader& blur = Global<Filters>().blur;
        RenderTexture even(size), odd(size);
        Texture* latest = source.get();
        for (int pass = 1; pass < passes; ++pass) {
            RenderTexture& next = pass % 2 == 0 ? even : odd;
            next.Paint([&] { Filter(blur, *latest, reach); });
            next.Resolve();
            latest = &next;
        }
        Filter(blur, *latest, reach);
    });
}

void RenderTexture::Allocate() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(2, _framebuffers);
    glGenRenderbuffers(2, _renderbuffers);
    const auto attach = [this](GLuint buffer, GLenum format, GLenum slot) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (_samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[1]);
        attach(_renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(_renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    _allocatedSamples = _samples;
}

unsigned RenderTexture::Resolve() {
    if (_texture && !_pending) return _texture;
    const auto draw = std::exchange(_pending, nullptr);
    if (_allocatedSamples != _samples) Release();

    const SavedState saved;
    glDisable(GL_SCISSOR_TEST);
    if (!_texture) Allocate();
    if (!draw) return _texture;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[_samples > 1 ? 1 : 0]);
    glViewport(0, 0, _size.x, _size.y);
    draw();
    if (_samples > 1) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[0]);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return _texture;
}

void RenderTexture::Release() {
    _pending = nullptr;
    if (!_texture) return;
    glDeleteFramebuffers(2, _framebuffers);
    glDeleteRenderbuffers(2, _renderbuffers);
    glDeleteTextures(1, &_texture);
    _texture = 0;
}

void RenderTexture::Present() {
    Filter(Global<Filters>().copy, *this);
}

} // namespace engine
