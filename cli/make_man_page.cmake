# Writes the manual page PAGE of PROGRAM from its --help and --version with
# HELP2MAN. help2man has no exit status section of its own: the help's
# "Exit status:" paragraph (EXIT_HEADING in the page's language) is made one,
# EXIT_SECTION. With LOCALE (de_DE.UTF-8, ...) the page is in that language:
# the program's help and help2man's own headings, the locale found in
# LOCPATH when it is given.
if(NOT DEFINED EXIT_HEADING)
  set(EXIT_HEADING "Exit status:")
  set(EXIT_SECTION "EXIT STATUS")
endif()
set(locale_options)
if(DEFINED LOCALE)
  set(locale_options --locale=${LOCALE})
  if(DEFINED LOCPATH)
    set(ENV{LOCPATH} ${LOCPATH})
  endif()
endif()
# The summary is put in afterwards: help2man would take its UTF-8 for Latin-1.
execute_process(COMMAND ${HELP2MAN} --no-info --section=1 --source=Keyspell/32 "--name=KEYSPELLSUMMARY"
                        ${locale_options} --output=${PAGE} ${PROGRAM}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()
file(READ ${PAGE} text)
string(REPLACE ".SS \"${EXIT_HEADING}\"" ".SH \"${EXIT_SECTION}\"" text "${text}")
string(REPLACE "-" "\\-" summary "${SUMMARY}")
string(REPLACE "KEYSPELLSUMMARY" "${summary}" text "${text}")
file(WRITE ${PAGE} "${text}")
