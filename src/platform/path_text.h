#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tracciato {

// Paths and the program's own text, which is UTF-8. A POSIX system takes a
// path's bytes as they are; Windows names files in UTF-16, and a narrow
// string there would otherwise pass through the ANSI code page, which
// cannot spell every name.

// The path that UTF-8 text names.
std::filesystem::path path_of(std::string_view utf8);
// A path as UTF-8 text, for messages and for names written into files.
std::string utf8_of(const std::filesystem::path& path);

}  // namespace tracciato
