#include "startup/options.h"

#include "devtools/forms/form.h"
#include "engine/core/text.h"
#include "startup/scenes/tool_scenes.h"

namespace {

constexpr int kLeastSide = 200, kMostSide = 8192;

Vec2i ParseSize(std::string_view text) {
    const auto sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        const auto value = sides.size() == 2 ? engine::ParseNumber<int>(sides[index]) : std::nullopt;
        if (value && *value >= kLeastSide && *value <= kMostSide) return *value;
        throw Options::Error(
            Format("--size takes a width and a height from {0} to {1}, as in 540x1200", kLeastSide, kMostSide));
    };
    return {side(0), side(1)};
}

std::string CheckedAddress(std::string address) {
    if (address.starts_with("ws://") || address.starts_with("wss://")) return address;
    throw Options::Error("--server takes an address that begins with ws:// or wss://");
}

std::string CheckedScene(std::string name) {
    if (IsToolScene(name)) return name;
    throw Options::Error(
        Format("There is no scene {0}; --scene takes quest-editor, level-designer or socket-test", name));
}

} // namespace

Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view name = arguments[at];
        const auto value = [&] {
            if (++at == arguments.size()) throw Error(Format("{0} needs a value", name));
            return std::string(arguments[at]);
        };

        if (name == "--server") {
            options.server = CheckedAddress(value());
        } else if (name == "--data-dir") {
            options.dataFolder = value();
        } else if (name == "--assets") {
            options.assetsFolder = value();
        } else if (name == "--size") {
            options.size = ParseSize(value());
        } else if (name == "--scene") {
            options.scene = CheckedScene(value());
        } else if (name == "--debug-menu") {
            options.debugMenu = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else {
            throw Error(Format("There is no option {0}; --help lists them", name));
        }
    }
    if (options.scene && !options.size) options.size = devtools::form::kWindowSize;
    return options;
}

std::string_view Options::Usage() {
    return R"(usage: quorvane [options]

  --server URL     play on this server instead of the one that the game hosts itself
  --data-dir DIR   keep the account and the saves here; each folder is a device of its own
  --size WxH       the window's size in pixels
  --debug-menu     show the developer menu, and let the hosted server accept cheats
  --scene NAME     open quest-editor, level-designer or socket-test instead of the game
  --assets DIR     read the game's data from here; the editors write to it too
  --version        print the version
  --help           print this text
)";
}
