# Installation of the programs (seqlist, seqbuild and seqcheck: SEQLIST_PROGRAMS) and their manual
# pages (every page in man/), and the Debian package made from them.
# `cmake --install <build> --prefix <dir>` puts the programs in <dir>/bin, the pages in
# <dir>/share/man and the copyright file in <dir>/share/doc/seqlist; `cpack -G DEB` in the
# build folder makes the package.
include(GNUInstallDirs)

install(TARGETS ${SEQLIST_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages are installed gzipped, as Debian's tools expect them; -n keeps the archive free of
# the build's file name and time, so the same source always gives the same bytes.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
file(GLOB SEQLIST_MAN_PAGES CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/man" "${PROJECT_SOURCE_DIR}/man/*.[1-9]")
set(SEQLIST_PACKED_MAN_PAGES)
foreach(page IN LISTS SEQLIST_MAN_PAGES)
  string(REGEX REPLACE "^.*\\." "" section "${page}")
  set(copy "${PROJECT_BINARY_DIR}/man/${page}")
  add_custom_command(OUTPUT "${copy}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/man/${page}" "${copy}"
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f "${copy}"
    DEPENDS "${PROJECT_SOURCE_DIR}/man/${page}"
    COMMENT "Packing manual page ${page}"
    VERBATIM)
  list(APPEND SEQLIST_PACKED_MAN_PAGES "${copy}.gz")
  install(FILES "${copy}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endforeach()

# The licence in Debian's machine-readable copyright format, and the changelog, packed as the
# pages are.
set(SEQLIST_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION "${SEQLIST_DOC_DIR}")
set(SEQLIST_PACKED_CHANGELOG "${PROJECT_BINARY_DIR}/doc/changelog.gz")
add_custom_command(OUTPUT "${SEQLIST_PACKED_CHANGELOG}"
  COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/packaging/changelog"
          "${PROJECT_BINARY_DIR}/doc/changelog"
  COMMAND ${GZIP_EXECUTABLE} -9 -n -f "${PROJECT_BINARY_DIR}/doc/changelog"
  DEPENDS "${PROJECT_SOURCE_DIR}/packaging/changelog"
  COMMENT "Packing the changelog"
  VERBATIM)
install(FILES "${SEQLIST_PACKED_CHANGELOG}" DESTINATION "${SEQLIST_DOC_DIR}")
add_custom_target(man_pages ALL DEPENDS ${SEQLIST_PACKED_MAN_PAGES} "${SEQLIST_PACKED_CHANGELOG}")

# The Debian package: its run-time dependencies are computed from the binary by dpkg-shlibdeps.
set(SEQLIST_MAINTAINER "seqlist maintainers <maintainers@users.noreply.c-seed-05ca60bc.example>"
  CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME seqlist)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description, wrapped as Debian's control files expect.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "seqlist reads one Standard MIDI File, bare or inside a RIFF MIDI (RMID)"
  "wrapper, and writes an annotated text listing of it to standard output:"
  "every chunk header, every event of every track and every data byte, with"
  "names from General MIDI, from the parameter maps of the Roland GS, SC-55"
  "and MT-32, Yamaha XG and TG100, Korg and Kawai tone generators and from the"
  "universal system-exclusive messages. It lists broken files as they are, for"
  "inspecting and repairing MIDI data; seqbuild rebuilds the MIDI file from a"
  "listing, edited or not, or as a standard file; seqcheck reports every"
  "departure of MIDI files from the standard, on the lines of their listings,"
  "and repairs them into another folder.")
set(CPACK_PACKAGE_CONTACT "${SEQLIST_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
