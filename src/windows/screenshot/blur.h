#pragma once

#include "engine/prelude.h"
#include "engine/render/render_texture.h"

/// Makes blurred copies of pictures, all into the same texture.
class Blur {
public:
    /// The filter: how many pixels one pass reaches.
    struct Material {
        float spread = 1.5f;
    };

    Blur(Vec2i size, Material material, int iterations)
        : _blurMaterial(material),
          _destTexture(std::make_shared<engine::RenderTexture>(size, Format("Blured_{0}x{1}", size.x, size.y))),
          _iterations(iterations) {}
    Blur(const Blur&) = delete;
    ~Blur() { _destTexture->Release(); }

    /// Two passes an iteration, and one more.
    std::shared_ptr<engine::RenderTexture> BlurTexture(std::shared_ptr<engine::Texture> source) {
        _destTexture->PaintBlurred(std::move(source), 2 * std::max(_iterations, 0) + 1, _blurMaterial.spread);
        return _destTexture;
    }

private:
    Material _blurMaterial;
    std::shared_ptr<engine::RenderTexture> _destTexture;
    int _iterations;
};
