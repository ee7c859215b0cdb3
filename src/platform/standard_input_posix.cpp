/*
 * Reads standard input straight from its file descriptor, trying again whenever a signal cuts a
 * read short; bytes need no separate mode here.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/standard_input.h"

namespace tracciato {

void read_standard_input_as_bytes() {}

std::size_t read_standard_input(char* into, std::size_t most) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, into, most);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return 0;
  }
}

}  // namespace tracciato
