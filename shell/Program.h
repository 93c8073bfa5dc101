#pragma once

// Unloads every loaded window, skipping any that fails, flushes the settings
// and ends the program with `code`. Nothing of the caller may rely on running
// after it.
void UnloadAllAndEnd(int code = 0);

namespace program {
// True from the moment the program starts ending.
bool isEnding();
// For tests that run several start-ups in one process.
void resetForTesting();
} // namespace program
