# The fuzz targets and the program's sources each one tests, for both builds
# that use them: the libFuzzer build (CMakeLists.txt here) and the seed runs
# among the tests (regression.cmake). In the libFuzzer build each target
# compiles the sources it tests itself, so they get its instrumentation; the
# seed runs link the program's libraries instead, where the build has them.
#
# keyspell_add_fuzz_targets(PREFIX OUT [LINK_LIBRARIES]) makes
# PREFIX<name>_fuzzer for every target, the help target only where Qt 6 was
# found, and sets OUT to their names.
function(keyspell_add_fuzz_targets prefix out)
  cmake_parse_arguments(FUZZ "LINK_LIBRARIES" "" "" ${ARGN})
  set(fuzz ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(cli ${PROJECT_SOURCE_DIR}/cli)
  set(platform ${PROJECT_SOURCE_DIR}/platform)
  set(dictionary_sources)
  set(check_sources ${cli}/dict_inspect.cpp)
  set(wordlist_sources ${cli}/word_list.cpp ${cli}/line_reader.cpp ${cli}/word_filter.cpp
      ${PROJECT_SOURCE_DIR}/engine/latin_letters.cpp)
  set(settings_sources ${platform}/settings/ini_text.cpp)
  set(help_sources ${platform}/help/help_file.cpp ${platform}/help/help_markup.cpp ${platform}/help/help_document.cpp
                   ${platform}/help/help_accessible.cpp
                   ${platform}/application/file_paths.cpp ${platform}/application/error_text.cpp
                   ${platform}/application/visible_text.cpp)
  set(number_sources)
  set(levels_sources)
  # The libraries that hold each target's sources.
  set(check_libraries keyspell_tools)
  set(wordlist_libraries keyspell_tools)
  set(settings_libraries keyspell_settings)
  set(help_libraries keyspell_help)
  set(names dictionary check wordlist settings number levels)
  if(TARGET Qt6::Core)
    list(APPEND names help)
  endif()
  set(made)
  foreach(name IN LISTS names)
    set(target ${prefix}${name}_fuzzer)
    set(sources ${${name}_sources})
    set(libraries ${${name}_libraries})
    if(FUZZ_LINK_LIBRARIES AND libraries)
      foreach(library IN LISTS libraries)
        if(NOT TARGET ${library})
          set(libraries)
        endif()
      endforeach()
      if(libraries)
        set(sources)
      endif()
    else()
      set(libraries)
    endif()
    add_executable(${target} ${fuzz}/${name}_fuzzer.cpp ${sources})
    target_link_libraries(${target} PRIVATE ${libraries})
    target_include_directories(${target} PRIVATE ${fuzz} ${cli} ${platform}/settings ${platform}/help ${platform}/application)
    target_link_libraries(${target} PRIVATE keyspell_engine)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    list(APPEND made ${target})
  endforeach()
  if(TARGET Qt6::Core)
    # The help is read and built into the viewer's document, as the viewer does.
    target_link_libraries(${prefix}help_fuzzer PRIVATE Qt6::Widgets)
    set_target_properties(${prefix}help_fuzzer PROPERTIES AUTOMOC ON)
  endif()
  # The number reading is one library, with libphonenumber's module beside the target.
  target_link_libraries(${prefix}number_fuzzer PRIVATE keyspell_numbers)
  keyspell_phone_numbers_beside(${prefix}number_fuzzer)
  set(${out} ${made} PARENT_SCOPE)
endfunction()
