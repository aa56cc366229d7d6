#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Pixels in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color32 fill = {0, 0, 0, 0});

    /// Draws the picture to fit `size`, keeping its proportions; a zero size is its own. Throws FormatError.
    static Bitmap FromSvg(std::string_view svg, Vec2i size = {});

    Vec2i Size() const { return _size; }
    /// Throws outside the picture.
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    const Color32* Data() const { return _pixels.data(); }
    Color32* Data() { return _pixels.data(); }

    /// Multiplies the colours by their alpha, as textures hold them.
    void Premultiply();
    void FlipVertically();
    /// Averages the covered pixels; for premultiplied or opaque pictures.
    Bitmap Resized(Vec2i size) const;
    /// Creates missing folders. Throws FileError.
    void SavePng(const std::filesystem::path& path) const;

private:
    size_t IndexOf(int x, int y) const;

    Vec2i _size;
    std::vector<Color32> _pixels;
};

} // namespace engine
