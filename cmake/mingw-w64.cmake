# Cross-builds tracciato for 64-bit Windows with Debian's MinGW-w64 (the
# posix-threads compilers, for std::thread and std::mutex), and runs what it
# builds, the tests included, under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER /usr/bin/x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/x86_64-w64-mingw32-windres)

# Only the cross compiler's own headers and libraries: glibc's in /usr/include
# would clash with the Windows ones.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links its runtime in, so that no DLL has to sit beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Quiet, and with a wine prefix of the build's own, made at the first run.
# Wine names Linux files in the locale's encoding: a bare machine sets no
# locale, and in the C locale a file named with an accent cannot be made.
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/env;LC_ALL=C.UTF-8;WINEDEBUG=-all;WINEPREFIX=${CMAKE_BINARY_DIR}/wine;/usr/bin/wine)
