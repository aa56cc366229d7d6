#include "standins/sdk/json_lines_file.h"

#include <fstream>

#include "engine/platform/database.h"
#include "engine/prelude.h"

namespace standins {

namespace fs = std::filesystem;

void JsonLinesFile::Append(std::string_view event, Json::Members details) {
    details.insert(details.begin(), {{"at", engine::WallClock::UnixMs()}, {"event", event}});
    const std::string line = Json::MakeObject(std::move(details)).Dump() + "\n";
    try {
        if (fs::exists(_path) && fs::file_size(_path) + line.size() > _maxBytes)
            fs::rename(_path, _path.string() + ".old");
        engine::CreatePrivateFile(_path);
        std::ofstream file(_path, std::ios::app);
        if (!(file << line << std::flush)) throw engine::FileError("Cannot write " + _path.string());
    } catch (const std::runtime_error& error) {
        if (!std::exchange(_warned, true)) Console::Warn(error.what());
    }
}

} // namespace standins
