#pragma once

#include <cstddef>

namespace tracciato {

// Standard input as a stream of bytes, for the language server's messages,
// read below the C library's buffered streams: a thread blocked in a read
// then holds no lock that the program's exit would wait for.

// Makes standard input give its bytes as they are. Windows would otherwise
// turn CR LF into LF, and the message lengths would not add up.
void read_standard_input_as_bytes();

// Reads up to `most` bytes into `into`, waiting for at least one; 0 at the
// end of the input or when it cannot be read.
std::size_t read_standard_input(char* into, std::size_t most);

}  // namespace tracciato
