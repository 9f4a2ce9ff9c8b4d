# CMake helpers that several folders use.

# Installs SOURCE in DESTINATION gzip-compressed, as Debian keeps manual pages
# and changelogs; the build makes the compressed copy OUTPUT.
function(keyspell_install_compressed source output destination)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "compress_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination})
endfunction()

# Manual pages, made from each program's --help and --version by help2man, in
# build/man/ (tests/CMakeLists.txt renders each and fails on any warning).
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(WARNING "help2man not found: the manual pages are not made (Debian package help2man)")
endif()
function(keyspell_tool_man_page program summary)
  if(NOT HELP2MAN)
    return()
  endif()
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:${program}> -DPAGE=${page}
            "-DSUMMARY=${summary}" -P ${PROJECT_SOURCE_DIR}/cli/make_man_page.cmake
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cli/make_man_page.cmake
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  add_custom_target(${program}_man ALL DEPENDS ${page})
  keyspell_install_compressed(${page} ${page}.gz ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# A program built into a folder of its own (tests, benchmarks) gets a link to
# MODULE, one of the program's own modules, beside it, where it looks.
function(keyspell_module_beside target module)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${module}>
            $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_NAME:${module}>
    VERBATIM)
endfunction()
