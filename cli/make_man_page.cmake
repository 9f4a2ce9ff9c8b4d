# Writes the manual page PAGE of PROGRAM from its --help and --version with
# HELP2MAN. help2man has no exit status section of its own: the help's
# "Exit status:" paragraph is made one.
execute_process(COMMAND ${HELP2MAN} --no-info --section=1 --source=Keyspell/32 "--name=${SUMMARY}"
                        --output=${PAGE} ${PROGRAM}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()
file(READ ${PAGE} text)
string(REPLACE ".SS \"Exit status:\"" ".SH \"EXIT STATUS\"" text "${text}")
file(WRITE ${PAGE} "${text}")
