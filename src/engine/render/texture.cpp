/*
 * Paste writes only to the CPU bitmap and widens one range of stale rows, which Resolve later
 * uploads, or creates the texture from the whole bitmap on first use, before it empties the range.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace engine {

BitmapTexture::~BitmapTexture() {
    if (_name) glDeleteTextures(1, &_name);
}

unsigned BitmapTexture::Resolve() {
    if (!_name) {
        glGenTextures(1, &_name);
        glBindTexture(GL_TEXTURE_2D, _name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, _bitmap.Data());
        // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (_firstStaleRow <= _lastStaleRow) {
        glBindTexture(GL_TEXTURE_2D, _name);
        // After pastes into rows 2 to 3 and 8 to 9 this uploads 8 rows, 2 to 9, untouched ones
        // included.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, Size().x, _lastStaleRow - _firstStaleRow + 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, &_bitmap.At(0, _firstStaleRow));
    }
    _firstStaleRow = INT32_MAX;
    _lastStaleRow = -1;
    return _name;
}

void BitmapTexture::Paste(const Bitmap& picture, Vec2i corner) {
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) _bitmap.At(corner.x + x, corner.y + y) = picture.At(x, y);
    }
    _firstStaleRow = std::min(_firstStaleRow, corner.y);
    _lastStaleRow = std::max(_lastStaleRow, corner.y + picture.Size().y - 1);
}

} // namespace engine
