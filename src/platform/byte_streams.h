#pragma once

namespace tracciato {

// Makes standard output and standard error write their bytes as they are.
// Windows would otherwise turn every line end into CR LF, and a report or
// a message would differ from one system to the other.
void write_standard_streams_as_bytes();

}  // namespace tracciato
