# Renders the manual page PAGE with MAN as a reader would see it and fails on
# any warning (bad requests, lines that cannot be broken or adjusted).
set(ENV{MANWIDTH} 80)
set(ENV{MANPAGER} cat)
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT "${warnings}" STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE}: exit status ${status}\n${warnings}")
endif()
if(NOT page MATCHES "SYNOPSIS|USAGE" OR NOT page MATCHES "EXIT STATUS")
  message(FATAL_ERROR "the page lacks its usage or exit status:\n${page}")
endif()
