#pragma once

// Runs the tracciato executable in a folder, as a route author would.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/exit_status.h"
#include "support/temp_folder.h"

namespace tracciato::testing {

struct Outcome {
  int status;
  std::string errors;  // standard error
  std::string output;  // standard output
};

// An empty argument, as the system's shell spells it.
#ifdef _WIN32
constexpr const char* empty_argument = "\"\"";
#else
constexpr const char* empty_argument = "''";
#endif

// The two streams are caught in files of `logs`, by default the folder
// itself; a test that fills the folder's disk keeps them elsewhere.
// `prefix` is shell text run before the program, as a `ulimit`, in the
// system's own shell: sh on POSIX systems, cmd on Windows.
inline Outcome tracciato(const TempFolder& folder, const std::string& arguments,
                         const TempFolder* logs = nullptr, const std::string& prefix = "") {
  const TempFolder& log_folder = logs != nullptr ? *logs : folder;
  const std::string errors = (log_folder / "stderr.log").string();
  const std::string output = (log_folder / "stdout.log").string();
#ifdef _WIN32
  const std::string command = "cd /d \"" + folder.path().string() + "\" && " + prefix +
                              "\"" TRACCIATO_EXE "\" " + arguments + " >\"" + output + "\" 2>\"" +
                              errors + "\"";
#else
  const std::string command = "cd '" + folder.path().string() + "' && " + prefix +
                              "'" TRACCIATO_EXE "' " + arguments + " >'" + output + "' 2>'" +
                              errors + "'";
#endif
#ifdef _WIN32
  // The command is UTF-8: handed over wide, so that no narrow code page
  // stands between the test's arguments and the program's.
  const std::wstring wide =
      std::filesystem::path(std::u8string(command.begin(), command.end())).wstring();
  const int raw = _wsystem(wide.c_str());
#else
  const int raw = std::system(command.c_str());
#endif
  Outcome run{exit_status(raw), read_bytes(errors), read_bytes(output)};
  std::filesystem::remove(errors);
  std::filesystem::remove(output);
  return run;
}

}  // namespace tracciato::testing
