# Renders the manual page PAGE with MAN as a reader would see it and fails on
# any warning (bad requests, lines that cannot be broken or adjusted).
# A translated page is rendered in its language's locale when LOCPATH has it.
set(ENV{MANWIDTH} 80)
set(ENV{MANPAGER} cat)
set(ENV{LC_ALL} C.UTF-8)
if(DEFINED LOCALE)
  set(ENV{LOCPATH} ${LOCPATH})
  set(ENV{LC_ALL} ${LOCALE})
endif()
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT "${warnings}" STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE}: exit status ${status}\n${warnings}")
endif()
# SYNOPSIS and EXIT_STATUS: the sections' names in the page's language.
if(NOT DEFINED SYNOPSIS)
  set(SYNOPSIS "SYNOPSIS|USAGE")
  set(EXIT_STATUS "EXIT STATUS")
endif()
if(NOT page MATCHES "${SYNOPSIS}" OR NOT page MATCHES "${EXIT_STATUS}")
  message(FATAL_ERROR "the page lacks its usage or exit status:\n${page}")
endif()
