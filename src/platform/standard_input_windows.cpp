/*
 * Reads descriptor 0 through _read, after switching it to binary mode. _read takes an unsigned
 * count and returns an int, so each request is capped at INT_MAX.
 */
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <climits>

#include "platform/standard_input.h"

namespace tracciato {

void read_standard_input_as_bytes() {
  (void)_setmode(0, _O_BINARY);
}

std::size_t read_standard_input(char* into, std::size_t most) {
  const auto asked = static_cast<unsigned>(std::min<std::size_t>(most, INT_MAX));
  const int got = _read(0, into, asked);
  // A failure (-1) and the end of the input (0) both give 0.
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

}  // namespace tracciato
