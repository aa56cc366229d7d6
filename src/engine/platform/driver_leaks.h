#pragma once

// Defines the leak checker's hooks, so only the main.cpp of a program that draws includes it.

// The graphics driver keeps memory for the life of the process and is unloaded before the leak check.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
