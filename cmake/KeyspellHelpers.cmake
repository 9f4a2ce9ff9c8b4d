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
# build/man/ (tests/CMakeLists.txt renders each and fails on any warning), and
# in German, French and Spanish in build/man/LANG/, installed under
# share/man/LANG/man1. The translated pages need the languages' locales,
# which localedef makes in the build folder (LOCPATH), so none need be
# installed on the machine (Debian package locales).
option(KEYSPELL_MAN_PAGES "Make the tools' manual pages (help2man)" ON)
find_program(HELP2MAN help2man)
if(KEYSPELL_MAN_PAGES AND NOT HELP2MAN)
  message(WARNING "help2man not found: the manual pages are not made (Debian package help2man)")
endif()
find_program(KEYSPELL_LOCALEDEF localedef)
set(KEYSPELL_MAN_LOCALES ${CMAKE_BINARY_DIR}/man-locales CACHE INTERNAL "")
# Each language: its locale, the help's exit status heading as help2man writes
# it (French's no-break space as "\ "), the section it becomes.
set(KEYSPELL_MAN_de de_DE "Exit-Status:" "EXIT-STATUS" CACHE INTERNAL "")
set(KEYSPELL_MAN_fr fr_FR "Code de retour\\ :" "CODE DE RETOUR" CACHE INTERNAL "")
set(KEYSPELL_MAN_es es_ES "Estado de salida:" "ESTADO DE SALIDA" CACHE INTERNAL "")
if(KEYSPELL_MAN_PAGES AND HELP2MAN AND KEYSPELL_LOCALEDEF AND EXISTS /usr/share/i18n/locales/de_DE)
  set(outputs)
  set(commands)
  foreach(language de fr es)
    list(GET KEYSPELL_MAN_${language} 0 locale)
    list(APPEND outputs ${KEYSPELL_MAN_LOCALES}/${locale}.UTF-8/LC_CTYPE)
    add_custom_command(
      OUTPUT ${KEYSPELL_MAN_LOCALES}/${locale}.UTF-8/LC_CTYPE
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KEYSPELL_MAN_LOCALES}
      COMMAND ${KEYSPELL_LOCALEDEF} -i ${locale} -f UTF-8 ${KEYSPELL_MAN_LOCALES}/${locale}.UTF-8 || test -f ${KEYSPELL_MAN_LOCALES}/${locale}.UTF-8/LC_CTYPE
      COMMENT "Making the ${locale}.UTF-8 locale for the manual pages"
      VERBATIM)
  endforeach()
  add_custom_target(man_page_locales DEPENDS ${outputs})
  set(KEYSPELL_TRANSLATED_MAN_PAGES ON CACHE INTERNAL "")
else()
  set(KEYSPELL_TRANSLATED_MAN_PAGES OFF CACHE INTERNAL "")
endif()
if(KEYSPELL_MAN_PAGES AND HELP2MAN AND NOT KEYSPELL_TRANSLATED_MAN_PAGES)
  message(WARNING "localedef or its locale data is missing: the manual pages are English only (Debian package locales)")
endif()

# keyspell_man_page(PROGRAM PAGE SUMMARY [MESSAGES] [-DNAME=VALUE...]): PAGE
# made again when PROGRAM, or its MESSAGES catalogue when given, changes.
function(keyspell_man_page program page summary)
  set(catalogue)
  if(ARGN MATCHES "^/")
    list(POP_FRONT ARGN catalogue)
  endif()
  get_filename_component(folder ${page} DIRECTORY)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:${program}> -DPAGE=${page}
            "-DSUMMARY=${summary}" ${ARGN} -P ${PROJECT_SOURCE_DIR}/cli/make_man_page.cmake
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cli/make_man_page.cmake ${catalogue}
    COMMENT "Writing the manual page ${page}"
    VERBATIM)
endfunction()

# keyspell_tool_man_page(PROGRAM SUMMARY [de SUMMARY fr SUMMARY es SUMMARY]):
# the page in English, and in each language given.
function(keyspell_tool_man_page program summary)
  if(NOT KEYSPELL_MAN_PAGES OR NOT HELP2MAN)
    return()
  endif()
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  keyspell_man_page(${program} ${page} "${summary}")
  set(pages ${page})
  keyspell_install_compressed(${page} ${page}.gz ${CMAKE_INSTALL_MANDIR}/man1)
  cmake_parse_arguments(MAN "" "de;fr;es" "" ${ARGN})
  foreach(language de fr es)
    if(KEYSPELL_TRANSLATED_MAN_PAGES AND DEFINED MAN_${language})
      list(GET KEYSPELL_MAN_${language} 0 locale)
      list(GET KEYSPELL_MAN_${language} 1 heading)
      list(GET KEYSPELL_MAN_${language} 2 section)
      set(translated ${CMAKE_BINARY_DIR}/man/${language}/${program}.1)
      keyspell_man_page(${program} ${translated} "${MAN_${language}}"
                        ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/keyspell.mo -DLOCALE=${locale}.UTF-8
                        -DLOCPATH=${KEYSPELL_MAN_LOCALES} "-DEXIT_HEADING=${heading}" "-DEXIT_SECTION=${section}")
      add_custom_command(OUTPUT ${translated}.gz
        COMMAND gzip -9nc ${translated} > ${translated}.gz
        DEPENDS ${translated}
        VERBATIM)
      list(APPEND pages ${translated} ${translated}.gz)
      install(FILES ${translated}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
  endforeach()
  add_custom_target(${program}_man ALL DEPENDS ${pages})
  add_dependencies(${program}_man messages)
  if(KEYSPELL_TRANSLATED_MAN_PAGES)
    add_dependencies(${program}_man man_page_locales)
  endif()
endfunction()

# A program built into a folder of its own (tests, benchmarks) gets a link to
# MODULE, one of the program's own modules, beside it, where it looks.
function(keyspell_module_beside target module)
  # Programs of one folder link at the same time and make the same link: one
  # made by another meanwhile is as good.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND sh -c "ln -sfn \"$1\" \"$2\" 2>/dev/null || test -L \"$2\"" link $<TARGET_FILE:${module}>
            $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_NAME:${module}>
    VERBATIM)
endfunction()
