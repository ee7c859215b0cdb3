/*
 * A stream counts as a console exactly when its descriptor is a terminal.
 */
#include <unistd.h>

#include "platform/console.h"

namespace tracciato {

bool is_console(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}

}  // namespace tracciato
