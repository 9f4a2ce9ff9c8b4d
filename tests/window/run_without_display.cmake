# Starts the phone where no display can be reached: it must print one line
# naming xvfb-run and exit with status 1, not abort.
if(CASE STREQUAL "no_display")
  set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
else()
  # A display that is named but not there.
  set(environment --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM DISPLAY=:8765)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 30)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, expected 1\nstdout: ${output}\nstderr: ${error}")
endif()
string(FIND "${error}" "xvfb-run" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no word of xvfb-run:\n${error}")
endif()
string(REGEX MATCHALL "\n" lines "${error}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one line, got:\n${error}")
endif()
