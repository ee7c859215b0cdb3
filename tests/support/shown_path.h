#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/path_text.h"

namespace tracciato::testing {

// How a message names a file the program joined to a folder itself: with the
// system's own separator, a backslash on Windows.

// A file of the working folder, ".".
inline std::string here(std::string_view name) {
  return utf8_of(std::filesystem::path(".") / path_of(name));
}

// What comes before the name of a file in `folder`.
inline std::string inside(const std::filesystem::path& folder) {
  return utf8_of(folder / "");
}

}  // namespace tracciato::testing
