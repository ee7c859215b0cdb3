#pragma once

#include <stdexcept>
#include <string>

namespace tracciato {

// The exit statuses of every command.
enum ExitStatus { exit_clean = 0, exit_fault_recorded = 1, exit_stopped = 2, exit_io_or_usage = 3 };

// A failure the user can cause and mend (a file that cannot be read or
// written, a text the code page cannot hold, compiled files that cannot be
// told apart or decoded). It ends the command: the driver tells what() on
// one line, "tracciato: WHAT", and exits with its status.
class UserFailure : public std::runtime_error {
 public:
  explicit UserFailure(const std::string& what, ExitStatus status = exit_io_or_usage)
      : std::runtime_error(what), status_(status) {}
  ExitStatus exit_status() const { return status_; }

 private:
  ExitStatus status_;
};

}  // namespace tracciato
