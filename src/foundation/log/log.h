#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

/// In the public part of a class, spells its log tag. Only a class that is nested ("Outer+Inner"), a template or
/// known by another name needs it: the others are tagged "Name.Space.Class" anyway.
#define LOG_TAG(tag) static constexpr std::string_view kLogTag = tag

namespace Plugins::SDK::Logger {

class ILogsListener {
public:
    virtual ~ILogsListener() = default;
    /// The line is whole, however long.
    virtual void Log(engine::LogLevel level, std::string_view line) = 0;
};

/// Listeners are Objects, and are not kept alive.
namespace LogListenersProvider {

void AddListener(engine::Ref<ILogsListener> listener);
void RemoveListener(const engine::Ref<ILogsListener>& listener);
void Track(engine::LogLevel level, std::string_view line);

} // namespace LogListenersProvider

/// Stamps a line and hands it to the listeners and, shortened if it is very long, to the console.
void WriteLine(engine::LogLevel level, std::string_view tag, std::string_view message, std::source_location caller);

/// `Log<RegionManager>::Warn(Format("No building {0}", id));`
template <class T>
class Log {
    using Caller = std::source_location;

public:
    static void Info(std::string_view message, Caller caller = Caller::current()) {
        WriteLine(engine::LogLevel::Info, Tag(), message, caller);
    }
    static void Warn(std::string_view message, Caller caller = Caller::current()) {
        WriteLine(engine::LogLevel::Warning, Tag(), message, caller);
    }
    static void Error(std::string_view message, Caller caller = Caller::current()) {
        WriteLine(engine::LogLevel::Error, Tag(), message, caller);
    }
    static void Error(const std::exception& error, Caller caller = Caller::current()) { Error(error.what(), caller); }

private:
    static std::string Tag() {
        if constexpr (requires { T::kLogTag; }) {
            return std::string(T::kLogTag);
        } else {
            return engine::FullTypeName(typeid(T));
        }
    }
};

namespace LogExtentions {

/// "Label.Panel.Canvas": from the object up to its root.
std::string GetHierarchyName(const engine::Ref<const engine::SceneObject>& object);
std::string GetHierarchyName(const engine::Component& component);

} // namespace LogExtentions

struct DebugJson {
    LOG_TAG("JsonConvert");

    /// Logs the value as JSON, or why it has no such form.
    template <class T>
    static void Log(const T& value, std::source_location caller = std::source_location::current()) {
        try {
            Logger::Log<DebugJson>::Info(engine::ToJson(value).Dump(), caller);
        } catch (const std::exception& error) {
            Logger::Log<DebugJson>::Error(error, caller);
        }
    }
};

} // namespace Plugins::SDK::Logger

using Plugins::SDK::Logger::DebugJson, Plugins::SDK::Logger::Log;
namespace LogExtentions = Plugins::SDK::Logger::LogExtentions;
