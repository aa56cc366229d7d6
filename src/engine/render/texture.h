#pragma once

#include "engine/render/bitmap.h"

namespace engine {

/// A picture that the GPU can sample, with premultiplied alpha.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Vec2i Size() const = 0;
    /// Brings the GPU's copy up to date and gives its GL name. Only called while a frame is drawn, so that textures
    /// can be made and changed with no context.
    virtual unsigned Resolve() = 0;
    /// True for what the GPU drew itself, whose first row is the bottom one.
    virtual bool IsBottomUp() const { return false; }
};

class BitmapTexture final : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}
    BitmapTexture(const BitmapTexture&) = delete;
    ~BitmapTexture() override;

    Vec2i Size() const override { return _bitmap.Size(); }
    unsigned Resolve() override;

    /// Copies a picture in, with its upper left corner at the given pixel.
    void Paste(const Bitmap& picture, Vec2i corner);

private:
    Bitmap _bitmap;
    unsigned _name = 0;
    int _firstStaleRow = INT32_MAX;
    int _lastStaleRow = -1;
};

} // namespace engine
