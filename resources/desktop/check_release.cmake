# cmake -DMETAINFO=FILE -DVERSION=X.Y.Z.W -P check_release.cmake
# Fails unless the newest release in the AppStream metadata (the first one
# listed) is the program's version.
file(READ ${METAINFO} text)
if(NOT text MATCHES "<release[^>]* version=\"([^\"]*)\"")
  message(FATAL_ERROR "${METAINFO}: no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: newest release is ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()
