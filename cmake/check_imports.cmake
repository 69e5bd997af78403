# Checks that a Windows program needs no DLL beyond those that Windows itself ships, so that
# it runs where it is unpacked.
# Usage: cmake -DOBJDUMP=<mingw objdump> -DPROGRAM=<program.exe> -P check_imports.cmake
set(system_dlls
  "^(kernel32|kernelbase|ntdll|msvcrt|ucrtbase|user32|advapi32|shell32|ws2_32|bcrypt)\\.dll$"
  "^api-ms-win-[a-z0-9-]+\\.dll$")

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no imported DLL found in ${PROGRAM}: not a Windows program?")
endif()

set(foreign)
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" name)
  set(known FALSE)
  foreach(pattern IN LISTS system_dlls)
    if(name MATCHES "${pattern}")
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    list(APPEND foreign "${dll}")
  endif()
  message(STATUS "${PROGRAM} imports ${dll}")
endforeach()
if(foreign)
  message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not ship: ${foreign}")
endif()
