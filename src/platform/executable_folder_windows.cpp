#include <windows.h>

#include <string>
#include <system_error>

#include "platform/executable_folder.h"
#include "platform/path_text.h"

namespace tracciato {

std::filesystem::path executable_folder(const char* argv0) {
  // A path may be longer than MAX_PATH: the buffer grows until it holds it.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) break;
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
  std::error_code error;
  return std::filesystem::absolute(path_of(argv0), error).parent_path();
}

}  // namespace tracciato
