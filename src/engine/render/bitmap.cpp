/*
 * Builds, transforms and saves pictures held as unpadded rows of four-byte pixels. FromSvg and
 * SavePng go through SDL surfaces, while the other steps work on the pixel array itself. Resized
 * averages colours as they stand, so Premultiply comes before it for pictures with transparency.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/errors.h"
#include "engine/core/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// How much of the pixel at `index` lies between the two edges.
float Overlap(int index, float from, float to) {
    return std::min(static_cast<float>(index + 1), to) - std::max(static_cast<float>(index), from);
}

} // namespace

// _size is declared before _pixels, so the count uses the clamped size; widening each side before
// multiplying avoids int overflow.
Bitmap::Bitmap(Vec2i size, Color32 fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y), fill) {}

Bitmap Bitmap::FromSvg(std::string_view svg, Vec2i size) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), &SDL_RWclose);
    const Surface drawn(source ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y) : nullptr, &SDL_FreeSurface);
    if (!drawn) throw FormatError(std::string("Cannot draw the SVG picture: ") + SDL_GetError());

    // Kept proportions can make the surface smaller than asked, so the bitmap takes the surface's
    // own size. Its rows may be padded or in another format; the conversion packs them.
    Bitmap bitmap({drawn->w, drawn->h});
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Data(), drawn->w * 4);
    return bitmap;
}

size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) throw std::out_of_range("The pixel is outside the bitmap");
    return static_cast<size_t>(y) * static_cast<size_t>(_size.x) + static_cast<size_t>(x);
}

void Bitmap::Premultiply() {
    for (Color32& pixel : _pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 100. A second
        // call would darken the picture again.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

void Bitmap::FlipVertically() {
    // The middle row of an odd height stays put. With no width, At(0, y) would throw.
    for (int y = 0; _size.x > 0 && y < _size.y / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + _size.x, &At(0, _size.y - 1 - y));
    }
}

Bitmap Bitmap::Resized(Vec2i size) const {
    Bitmap result(size);
    const Vec2 step = Vec2(_size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Shrinking 4 columns to 3 gives a step of 1.33: target column 1 spans 1.33 to 2.67
            // and takes 0.67 each of source columns 1 and 2. The clamp keeps rounding from
            // reaching past the last pixel, where At throws.
            const Vec2 from = Vec2(x, y) * step, to = glm::min(from + step, Vec2(_size));
            Color sum = kClear;
            for (int row = FloorToInt(from.y); static_cast<float>(row) < to.y; ++row) {
                for (int column = FloorToInt(from.x); static_cast<float>(column) < to.x; ++column) {
                    sum =
                        sum + Color::From(At(column, row)) * Overlap(column, from.x, to.x) * Overlap(row, from.y, to.y);
                }
            }
            result.At(x, y) = (sum * (1 / (step.x * step.y))).Bytes();
        }
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Data()), _size.x, _size.y, 32,
                                                             _size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FileError("Cannot write " + path.string() + ": " + SDL_GetError());
    }
}

} // namespace engine
