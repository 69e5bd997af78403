# The Windows programs and the zip to download: `cpack --preset windows` makes
# seqlist-VERSION-win64.zip with the programs (SEQLIST_PROGRAMS: seqlist.exe, seqbuild.exe and
# seqcheck.exe), the page seqlist.html, the README, the licence and the manual pages (every page
# in man/) as HTML, all in one folder of the same name. The texts get CR LF line ends for Windows editors.
find_program(MANDOC_EXECUTABLE mandoc REQUIRED)

install(TARGETS ${SEQLIST_PROGRAMS} RUNTIME DESTINATION .)

file(GLOB SEQLIST_MAN_PAGES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/man/*.[1-9]")
set(SEQLIST_HTML_PAGES)
foreach(page IN LISTS SEQLIST_MAN_PAGES)
  get_filename_component(name "${page}" NAME)
  set(html "${PROJECT_BINARY_DIR}/doc/${name}.html")
  add_custom_command(OUTPUT "${html}"
    COMMAND ${MANDOC_EXECUTABLE} -Thtml "${page}" > "${html}"
    DEPENDS "${page}"
    COMMENT "Formatting manual page ${name} as HTML"
    VERBATIM)
  list(APPEND SEQLIST_HTML_PAGES "${html}")
endforeach()
add_custom_target(html_pages ALL DEPENDS ${SEQLIST_HTML_PAGES})
install(FILES ${SEQLIST_HTML_PAGES} DESTINATION doc)

# seqlist_windows_text(SOURCE NAME): installs SOURCE as NAME with CR LF line ends.
function(seqlist_windows_text source name)
  file(READ "${source}" text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${PROJECT_BINARY_DIR}/doc/${name}" "${text}")
  install(FILES "${PROJECT_BINARY_DIR}/doc/${name}" DESTINATION .)
endfunction()
seqlist_windows_text("${PROJECT_SOURCE_DIR}/README.md" README.txt)
seqlist_windows_text("${PROJECT_SOURCE_DIR}/LICENSE" LICENSE.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE")

# The page of the WebAssembly build, one file that opens in a browser without a server. It is
# made by the wasm preset, which builds before this one.
set(SEQLIST_WEB_PAGE "${PROJECT_SOURCE_DIR}/build/wasm/page/seqlist.html" CACHE FILEPATH
  "The single-file page of the WebAssembly build, carried in the zip")
if(EXISTS "${SEQLIST_WEB_PAGE}")
  install(FILES "${SEQLIST_WEB_PAGE}" DESTINATION .)
else()
  message(WARNING "No page at ${SEQLIST_WEB_PAGE}: build the wasm preset first for a zip with it")
endif()

# The programs, for tools/check_windows_zip.sh.
set(CPACK_SEQLIST_PROGRAMS ${SEQLIST_PROGRAMS})
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
