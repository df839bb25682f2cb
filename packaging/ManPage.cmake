# Writes the gzipped manual page of one of our programs from its own --help text, so that the
# page always lists the options the program takes.
#
#   cmake -DPROGRAM=path -DNAME=plotvane-cli -DVERSION=2.0.4 -DSUMMARY="one line"
#         -DINCLUDE=extra.h2m -DWORK=dir -DOUTPUT=name.1.gz
#         [-DSUBCOMMANDS=ON] -DHELP2MAN=path -DGZIP=path -P ManPage.cmake
#
# SUBCOMMANDS adds a COMMANDS section with the --help text of every subcommand the program lists.

foreach(var PROGRAM NAME VERSION SUMMARY INCLUDE WORK OUTPUT HELP2MAN GZIP)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/tmp ${WORK}/run)
# The program runs without a display and apart from the user's own settings, temporary files and
# any copy of it that is running.
set(environment
    QT_QPA_PLATFORM=offscreen
    HOME=${WORK}/home
    XDG_CONFIG_HOME=${WORK}/home/.config
    XDG_RUNTIME_DIR=${WORK}/run
    TMPDIR=${WORK}/tmp
    ASAN_OPTIONS=detect_leaks=0)

# The help text of `PROGRAM args... --help` in `out`; empty when the program does not answer.
function(help_text out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM} ${ARGN} --help
        OUTPUT_VARIABLE text
        ERROR_QUIET
        RESULT_VARIABLE result
        TIMEOUT 10)
    if(NOT result EQUAL 0 OR NOT text MATCHES "[Uu]sage:")
        set(text "")
    endif()
    # A usage line may name the program by the path it was started with: the page names it.
    string(REPLACE "${PROGRAM}" "${NAME}" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text as roff: backslashes escaped, no line taken for a request.
function(roff_escape out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One subcommand's help as roff: each option a tagged paragraph, other lines as they stand.
function(subcommand_roff out command text)
    set(roff ".SS \"${command}\"\n")
    # Line by line without CMake lists, which would split at semicolons and brackets.
    string(APPEND text "\n")
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        string(SUBSTRING "${text}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${text}" ${end} -1 text)
        roff_escape(line "${line}")
        if(line MATCHES "^  ([^ ]+( [^ ]+)*)  +([^ ].*)$")
            # An option and its description, at least two blanks apart.
            string(APPEND roff ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n${CMAKE_MATCH_3}\n")
        elseif(line MATCHES "^  ([^ ].*)$")
            string(APPEND roff ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n")
        elseif(line MATCHES "^ +([^ ].*)$")
            # The description of an option too long to share its line.
            string(APPEND roff "${CMAKE_MATCH_1}\n")
        elseif(line STREQUAL "")
            string(APPEND roff ".PP\n")
        elseif(line MATCHES "^[A-Z][a-z]*:$")
            # A heading such as "Options:".
            string(APPEND roff ".PP\n\\fB${line}\\fR\n")
        else()
            string(APPEND roff ".PP\n${line}\n")
        endif()
    endwhile()
    set(${out} "${roff}" PARENT_SCOPE)
endfunction()

help_text(help)
if(help STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} does not answer --help")
endif()

# help2man runs the program it is given; a script that prints the text stands in for it.
set(program ${WORK}/bin/${NAME})
file(WRITE ${WORK}/help.txt "${help}")
file(WRITE ${WORK}/stand-in "#!/bin/sh\ncat '${WORK}/help.txt'\n")
file(COPY ${WORK}/stand-in DESTINATION ${WORK}/bin
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME ${WORK}/bin/stand-in ${program})

set(includes --include=${INCLUDE})
if(SUBCOMMANDS)
    set(commands "[COMMANDS]\n")
    string(REGEX MATCH "\nSubcommands:\n(  [^\n]*\n?)+" listed "${help}")
    string(REGEX MATCHALL "\n  ([a-z][a-z0-9-]*)" names "${listed}")
    foreach(entry IN LISTS names)
        string(STRIP "${entry}" command)
        help_text(text ${command})
        if(text STREQUAL "")
            message(FATAL_ERROR "${PROGRAM} ${command} does not answer --help")
        endif()
        subcommand_roff(roff "${NAME} ${command}" "${text}")
        string(APPEND commands "${roff}")
    endforeach()
    file(WRITE ${WORK}/commands.h2m "${commands}")
    list(APPEND includes --include=${WORK}/commands.h2m)
endif()

execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --name=${SUMMARY} --version-string=${VERSION}
            ${includes} --output=${WORK}/${NAME}.1 ${program}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${NAME}")
endif()
execute_process(COMMAND ${GZIP} -9nf ${WORK}/${NAME}.1 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${NAME}.1")
endif()
file(RENAME ${WORK}/${NAME}.1.gz ${OUTPUT})
