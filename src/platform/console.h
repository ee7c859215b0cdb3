#pragma once

#include <cstdio>

namespace tracciato {

// Whether `stream` writes to a terminal or console that takes the escape
// sequence "\r\033[K", which erases the line the cursor is on.
bool is_console(std::FILE* stream);

}  // namespace tracciato
