# What keeps a fresh build and its tests quick, without slowing the programs
# users run: lld where it is installed, precompiled Qt headers shared by the
# targets of one kind, and lighter optimisation where the code is option
# parsing or test code. Included from the top-level CMakeLists.txt.

# lld links a Qt program several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KEYSPELL_HAS_LLD)
if(KEYSPELL_HAS_LLD)
  add_link_options(-fuse-ld=lld)
else()
  message(STATUS "No lld (Debian package lld): linking with the default linker, more slowly")
endif()

# The Qt headers nearly every file of the window's libraries includes.
set(KEYSPELL_QT_PRECOMPILED
  <QAccessibleWidget> <QApplication> <QCoreApplication> <QFile> <QGuiApplication> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QList> <QListWidget> <QMessageBox> <QObject> <QPainter> <QScreen> <QString>
  <QStringList> <QWidget>
  <functional> <memory> <optional> <string> <vector>)

# keyspell_reuse_precompiled_headers(OWNER TARGET...): every TARGET reuses
# the headers OWNER precompiles (target_precompile_headers). All must be built
# with the same options: where they are not, the compiler warns (-Winvalid-pch)
# and reads the headers itself. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns
# precompiling off.
function(keyspell_reuse_precompiled_headers owner)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()

# keyspell_precompiled_headers(NAME HEADERS header... [LINK_LIBRARIES library...]):
# an object library NAME without code of its own, whose precompiled HEADERS
# other targets reuse. It is built with the options of the folder it is made
# in, which must be those of the targets that reuse it; a definition of its own
# would make them read the headers again. Its one file compiles what the
# headers define outside functions, as every file that includes them does.
function(keyspell_precompiled_headers name)
  cmake_parse_arguments(PCH "" "" "HEADERS;LINK_LIBRARIES" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only its precompiled headers are used.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${PCH_LINK_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${PCH_HEADERS})
endfunction()

# keyspell_light_optimisation(TARGET...): built at -O1. For code that only
# parses options (CLI11 is a large header library that -O3 takes twice as
# long over), where the time of the program is spent in the libraries.
function(keyspell_light_optimisation)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
  endforeach()
endfunction()
