#include "foundation/log/log.h"

#include "engine/prelude.h"

namespace Plugins::SDK::Logger {
namespace {

constexpr size_t kMaxSymbols = 2000;
constexpr size_t kShortSymbols = 80;

struct Listeners : std::vector<Ref<ILogsListener>> {};

std::string Stamp(std::string_view tag, std::string_view message, std::source_location caller) {
    const std::string_view path = caller.file_name();
    const std::string trace = Format("at {0}:{1}", path.substr(path.rfind('/') + 1), caller.line());
    return Format("[{0}][{1}] {2} \n {3}", engine::FormatDate(engine::WallClock::UnixMs(), "hh:mm:ss"), tag, message,
                  trace);
}

/// Lengths count 16-bit units, as a phone's own log does.
std::optional<std::string> Shorten(std::string_view message) {
    if (message.size() <= kMaxSymbols) return std::nullopt;
    std::u32string head;
    size_t length = 0;
    for (const char32_t symbol : engine::DecodeUtf8(message)) {
        length += symbol > 0xFFFF ? 2 : 1;
        if (length <= kShortSymbols) head += symbol;
    }
    if (length <= kMaxSymbols) return std::nullopt;
    return Format("{0} ... Length: {1}", engine::EncodeUtf8(head), length);
}

} // namespace

void LogListenersProvider::AddListener(Ref<ILogsListener> listener) {
    auto& listeners = Global<Listeners>();
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void LogListenersProvider::RemoveListener(const Ref<ILogsListener>& listener) {
    std::erase(Global<Listeners>(), listener);
}

void LogListenersProvider::Track(engine::LogLevel level, std::string_view line) {
    for (const Listeners listeners = Global<Listeners>(); const auto& listener : listeners) {
        if (listener) listener->Log(level, line);
    }
}

void WriteLine(engine::LogLevel level, std::string_view tag, std::string_view message, std::source_location caller) {
    const std::string line = Stamp(tag, message, caller);
    LogListenersProvider::Track(level, line);
    const auto shortened = Shorten(message);
    Console::Write(level, shortened ? Stamp(tag, *shortened, caller) : line);
}

std::string LogExtentions::GetHierarchyName(const Ref<const SceneObject>& object) {
    if (!object) return "Null object";
    std::string name = object->Name();
    for (const SceneObject* above = object->Parent(); above; above = above->Parent()) name += "." + above->Name();
    return name;
}

std::string LogExtentions::GetHierarchyName(const Component& component) {
    return GetHierarchyName(component.Exists() ? &component.Node() : nullptr);
}

} // namespace Plugins::SDK::Logger
