#pragma once

#include <string>

/// What the running program is, and what it asks of its main loop.
namespace engine::Application {

std::string Version();
std::string Identifier();

bool IsFocused();
/// Tells every live component. As on a phone, losing focus also pauses, though frames keep running.
void SetFocused(bool focused);

/// Ends the main loop after this frame.
void Quit();
bool IsQuitting();

/// Frames a second that the main loop sleeps down to; 0 or less means no cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// 0 switches vertical synchronisation off.
int VSyncCount();
void SetVSyncCount(int count);

} // namespace engine::Application
