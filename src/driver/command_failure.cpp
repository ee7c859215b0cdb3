/*
 * Turns the end of a command into one line on standard error and an exit status, catching whatever
 * the body throws.
 */
#include "driver/command_failure.h"

#include <cstdio>
#include <exception>
#include <new>

#include "platform/status_line.h"

namespace tracciato {

int usage_failure(const std::string& what) {
  (void)std::fprintf(stderr, "tracciato: %s\n", what.c_str());
  return exit_io_or_usage;
}

void show_notice(const std::string& text) {
  show_message("tracciato: " + text);
}

int run_telling_failures(const std::function<int()>& body, const FailureTelling& telling) {
  std::string what;
  // Only a UserFailure brings its own status; running out of memory or any other exception ends
  // with exit_io_or_usage.
  ExitStatus status = exit_io_or_usage;
  try {
    return body();
  } catch (const UserFailure& failure) {
    what = failure.what();
    status = failure.exit_status();
  } catch (const std::bad_alloc&) {
    what = "not enough memory to " + telling.work;
  } catch (const std::exception& failure) {
    what = telling.fault_prefix + failure.what();
  }
  if (telling.before_telling) telling.before_telling(what);
  (void)std::fprintf(stderr, "tracciato: %s\n", what.c_str());
  return status;
}

}  // namespace tracciato
