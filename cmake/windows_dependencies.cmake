# The libraries of a Windows cross-build, taken from Debian's own packages
# without the Linux include folder, whose glibc headers would clash with
# MinGW's: CLI11 and nlohmann-json are headers alone, reached through a
# folder of links in the build tree; GoogleTest is built from its sources.
set(header_links "${CMAKE_BINARY_DIR}/header-only")
file(MAKE_DIRECTORY "${header_links}")
foreach(folder CLI nlohmann)
  file(CREATE_LINK "/usr/include/${folder}" "${header_links}/${folder}" SYMBOLIC)
endforeach()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${header_links}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${header_links}")

if(NOT DEFINED BUILD_TESTING OR BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  # It names its targets GTest::gtest_main and GTest::gmock itself.
endif()
