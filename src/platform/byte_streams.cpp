/*
 * Puts standard output and standard error into binary mode on Windows; elsewhere the call does
 * nothing.
 */
#include "platform/byte_streams.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tracciato {

void write_standard_streams_as_bytes() {
#ifdef _WIN32
  (void)_setmode(_fileno(stdout), _O_BINARY);
  (void)_setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace tracciato
