#pragma once

#include <string>
#include <vector>

namespace tracciato {

// The program's arguments as UTF-8 text. A POSIX system gives them as the
// bytes they are; Windows gives main() its arguments in the ANSI code
// page, which cannot spell every name, so they are read again in UTF-16.
std::vector<std::string> program_arguments(int argc, char** argv);

}  // namespace tracciato
