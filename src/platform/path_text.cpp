#include "platform/path_text.h"

namespace tracciato {

#ifdef _WIN32

std::filesystem::path path_of(std::string_view utf8) {
  // char8_t text is converted from UTF-8 whatever the code page.
  return {std::u8string(utf8.begin(), utf8.end())};
}

// Separators stay as the user typed them, so that a message names the path
// the user knows; the program's own joins use the system's backslash.
std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

#else

std::filesystem::path path_of(std::string_view utf8) {
  return {std::string(utf8)};
}

std::string utf8_of(const std::filesystem::path& path) {
  return path.string();
}

#endif

}  // namespace tracciato
