#pragma once

// The exit status of a program run through std::system: on POSIX systems
// std::system gives a wait status, on Windows the status itself.
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace tracciato::testing {

// The status the program exited with, or -1 when a signal ended it.
inline int exit_status(int raw) {
#ifdef _WIN32
  return raw;
#else
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
}

}  // namespace tracciato::testing
