# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata as software centres read it: appstreamcli finds nothing to say, even
# pedantically, and the release it names is the project's. Called with METAINFO (the configured
# file) and VERSION.
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
    message("skipped: appstreamcli is needed: scripts/deps --long installs appstream")
    return()
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --no-color ${METAINFO}
                RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
if(NOT valid EQUAL 0 OR NOT said MATCHES "^✔ Validation was successful\\.\n?$")
    message(FATAL_ERROR "appstreamcli validate --no-net --pedantic ${METAINFO} is not clean")
endif()
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "the metadata names no release ${VERSION}")
endif()
