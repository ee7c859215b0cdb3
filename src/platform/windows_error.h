#pragma once

// Windows builds only. The platform layer reports failures through errno,
// as on POSIX systems, so that the reasons the user reads ("No such file or
// directory", "Permission denied") and the checks made of them are the same
// on both systems.

namespace tracciato {

// Sets errno to the nearest counterpart of the thread's last Windows error.
void errno_from_last_error();

}  // namespace tracciato
