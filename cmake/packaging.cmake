# Where `cmake --install` puts the program and its documents, and the
# packages `cpack` makes of them: a zip for the Windows cross-build, a Debian
# package everywhere else.
set(CPACK_PACKAGE_NAME tracciato)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The tracciato developers")
set(CPACK_PACKAGE_CONTACT "The tracciato developers <tracciato@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scenario compiler of a train-driving simulator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Builds the built-in route scenario, a 68 km line from Lindra to Kestova, into the "
       "binary files the simulator loads, with the papers handed to the driver. Route authors "
       "use it to compile, check, inspect, compare and draw route descriptions of their own.")
# A stripped program runs exactly as the unstripped one, and is smaller.
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # Everything side by side in one folder: the built-in build writes beside
  # the executable, so unzipping and double-clicking it is enough.
  install(TARGETS tracciato RUNTIME DESTINATION .)
  install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/docs/formats.md"
          DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "tracciato-${PROJECT_VERSION}-windows-x86_64")
else()
  include(GNUInstallDirs)
  install(TARGETS tracciato RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  # CMAKE_INSTALL_DOCDIR is share/doc/tracciato.
  install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/docs/formats.md"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  install(FILES "${CMAKE_SOURCE_DIR}/docs/tracciato.1"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

  set(CPACK_GENERATOR DEB)
  # tracciato_VERSION-1_ARCH.deb, its architecture as dpkg names it.
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The program is linked statically by default, and then depends on
  # nothing. Otherwise dpkg-shlibdeps finds the libraries it links (that
  # needs the packages file and dpkg-dev, which a bare system lacks).
  if(NOT TRACCIATO_STATIC OR TRACCIATO_SANITIZE)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()

  if(BUILD_TESTING)
    # The manual page formats without a warning from groff.
    add_test(NAME man_page_formats
             COMMAND "${CMAKE_COMMAND}" -DPAGE=${CMAKE_SOURCE_DIR}/docs/tracciato.1
                     -P "${CMAKE_SOURCE_DIR}/cmake/check_man_page.cmake")
    set_tests_properties(man_page_formats PROPERTIES SKIP_REGULAR_EXPRESSION "man is not installed")
  endif()
endif()

include(CPack)
