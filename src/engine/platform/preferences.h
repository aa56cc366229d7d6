#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// Small persistent values by key. Reads come from memory; a frame's writes reach the file together when it ends.
namespace engine::Preferences {

/// Switches to the store in this file, readable by its owner only. A damaged file is set aside and a fresh one begun.
/// Until a file is opened, values last for the run alone.
void Open(const std::filesystem::path& file);
/// Switches to an empty store that is never written anywhere, leaving the player's file as it is.
void UseScratchStore();
/// Commits now instead of at the end of the frame.
void Flush();
/// Calls the action as each commit begins, for as long as the owner exists: a store that gathers its changes hands
/// them over there, and they are written in one transaction with every other value of the frame.
void BeforeCommit(Object* owner, std::function<void()> action);

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

} // namespace engine::Preferences
