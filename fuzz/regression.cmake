# Every fuzz target replays its seeds (fuzz/seeds/NAME, where a finding worth
# keeping goes too) as a test. libFuzzer is clang's, so the targets are built
# here with the ordinary compiler and a main of their own, linked to the
# program's libraries; in the sanitizer build they run under the sanitizers.
# Included from tests/CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
keyspell_add_fuzz_targets(seeds_ targets LINK_LIBRARIES)
# The main that replays a folder of inputs, compiled once for all of them.
add_library(fuzz_standalone_main OBJECT ${CMAKE_CURRENT_LIST_DIR}/standalone_main.cpp)
set_target_properties(fuzz_standalone_main PROPERTIES AUTOMOC OFF)
foreach(target IN LISTS targets)
  string(REGEX REPLACE "^seeds_(.*)_fuzzer$" "\\1" name ${target})
  target_link_libraries(${target} PRIVATE fuzz_standalone_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  add_test(NAME fuzz.${name}_seeds COMMAND ${target} ${CMAKE_CURRENT_LIST_DIR}/seeds/${name})
endforeach()
