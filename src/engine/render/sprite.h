#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"

namespace engine {

class Texture;

/// A picture as a value: an emoji ("🍞"), an SVG file below assets/ ("art/egg.svg"), or a texture.
/// In JSON it is its name.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : _name(std::move(name)) {}
    Sprite(const char* name) : _name(name) {}
    Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    explicit operator bool() const { return _texture || !_name.empty(); }
    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    bool operator==(const Sprite&) const = default;

    Json ToJson() const { return _name; }
    static Sprite FromJson(const Json& json) { return json.AsString(); }

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
};

} // namespace engine
