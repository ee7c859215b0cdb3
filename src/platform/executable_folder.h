#pragma once

#include <filesystem>

namespace tracciato {

// The folder that holds the running program, where the built-in build
// writes. `argv0`, the name the program was started by, is the fallback
// where the system cannot tell.
std::filesystem::path executable_folder(const char* argv0);

}  // namespace tracciato
