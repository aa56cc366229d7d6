#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// A picture that the GPU draws. What is to go into it waits until somebody looks at it, so it needs no context.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vec2i size, std::string name = {}) : _size(glm::max(size, 1)), _name(std::move(name)) {}
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture() override { Release(); }

    const std::string& Name() const { return _name; }
    Vec2i Size() const override { return _size; }
    bool IsBottomUp() const override { return true; }
    unsigned Resolve() override;

    /// Replaces the picture. `draw` runs later, with a target of this size bound that has a depth buffer.
    void Paint(std::function<void()> draw, int samples = 1);
    /// Replaces the picture with the source after this many blurring passes, each reaching `spread` pixels.
    void PaintBlurred(std::shared_ptr<Texture> source, int passes, float spread = 1.5f);
    /// Hands the GPU's memory on to the next picture of this size; this one is blank afterwards.
    void Release();

    /// Stretches the picture over the bound framebuffer. Needs a context.
    void Present();

private:
    void Allocate();

    Vec2i _size;
    std::string _name;
    std::function<void()> _pending;
    int _samples = 1;
    int _allocatedSamples = 0;

    unsigned _texture = 0;
    /// The one that holds the texture, and the one that is drawn into when there are several samples.
    unsigned _framebuffers[2] = {};
    unsigned _renderbuffers[2] = {};
};

} // namespace engine
