# Formats the manual page PAGE as man would show it, with groff's warnings
# on, and fails on any warning. Where man is not installed the test says so
# and is skipped (its output matches the test's SKIP_REGULAR_EXPRESSION).
find_program(MAN_PROGRAM man)
if(NOT MAN_PROGRAM)
  message("man is not installed, so ${PAGE} is not checked: apt-get install man-db")
  return()
endif()
# A fixed width and locale, so the lines break the same on every machine.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80
          "${MAN_PROGRAM}" --warnings -l "${PAGE}"
  OUTPUT_VARIABLE shown ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man --warnings -l ${PAGE} exited ${status}:\n${warnings}")
endif()
if(shown STREQUAL "")
  message(FATAL_ERROR "man --warnings -l ${PAGE} showed nothing")
endif()
