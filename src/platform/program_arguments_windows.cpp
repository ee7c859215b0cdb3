/*
 * Reads the command line again in UTF-16, splits it with CommandLineToArgvW and converts each
 * argument to UTF-8, falling back to argv when the split fails.
 */
#include <windows.h>

#include <shellapi.h>

#include "platform/program_arguments.h"

namespace tracciato {
namespace {

std::string utf8_of(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // A size of 1 is the terminating zero alone, and 0 a failed conversion: either way the argument
  // is empty.
  if (size <= 1) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  (void)WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();  // the terminating zero
  return bytes;
}

}  // namespace

std::vector<std::string> program_arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(utf8_of(wide[i]));
  (void)LocalFree(wide);
  return arguments;
}

}  // namespace tracciato
