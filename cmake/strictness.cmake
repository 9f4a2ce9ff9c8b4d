# The warnings and Qt's strictness our own code is held to. Included from the
# top-level CMakeLists.txt before any target, so every target gets them; the
# headers of Qt, GoogleTest and CLI11 are included as system headers, whose
# warnings the compiler does not report.

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast)

# KEYSPELL_WERROR=ON (the dev, asan and fuzz presets: make test, make fuzz)
# makes every warning an error, so none creeps in unseen. It is off for the
# users' build, which a newer compiler with new warnings must not break.
option(KEYSPELL_WERROR "Treat compiler warnings as errors" OFF)
if(KEYSPELL_WERROR)
  add_compile_options(-Werror)
endif()

# Qt without its implicit conversions between 8-bit text and QString (every
# literal says its encoding), without what Qt 6.4 and before deprecated, and
# without narrowing conversions of a signal's arguments to a slot's.
# QT_DISABLE_DEPRECATED_UP_TO is Qt 6.5's name for Qt 6.4's
# QT_DISABLE_DEPRECATED_BEFORE; both are given for Debian's Qt 6.4 and later.
add_compile_definitions(
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_DISABLE_DEPRECATED_UP_TO=0x060400
  QT_DISABLE_DEPRECATED_BEFORE=0x060400
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
