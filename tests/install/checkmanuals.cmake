# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as their readers' tools see them: mandoc's lint and man's own warnings find
# nothing to say. Called with PAGES (the pages' sources, a list).
find_program(MANDOC mandoc)
find_program(MAN man)
if(NOT MANDOC OR NOT MAN)
    message("skipped: mandoc and man (man-db) are needed: scripts/deps --long installs them")
    return()
endif()
foreach(page ${PAGES})
    execute_process(COMMAND ${MANDOC} -T lint ${page} RESULT_VARIABLE linted OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT linted EQUAL 0 OR NOT said STREQUAL "")
        message(FATAL_ERROR "mandoc -T lint ${page}:\n${said}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings -l ${page}
                    RESULT_VARIABLE shown OUTPUT_QUIET ERROR_VARIABLE warned)
    if(NOT shown EQUAL 0 OR NOT warned STREQUAL "")
        message(FATAL_ERROR "man --warnings -l ${page}:\n${warned}")
    endif()
endforeach()
