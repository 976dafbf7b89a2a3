# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a folder of its own (DESTDIR) as a package would, checks that every file
# lands in its XDG place, its modules among them, and that the installed command line finds its
# PDF module there.
# Called with BUILD (the build folder), DESTDIR (the folder to install into) and PROJECT (a project).
file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

foreach(module planox_pdf.so planox_print.so)
    file(GLOB_RECURSE found ${DESTDIR}/usr/lib/*/planox/${module} ${DESTDIR}/usr/lib/planox/${module})
    if(NOT found)
        message(FATAL_ERROR "${module} is not installed under /usr/lib")
    endif()
endforeach()
foreach(file usr/bin/planox usr/bin/planox-cli usr/share/applications/org.planox.planox.desktop
             usr/share/metainfo/org.planox.planox.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/planox.svg
             usr/share/icons/hicolor/scalable/mimetypes/planox-floor.svg usr/share/mime/packages/planox.xml
             usr/share/man/man1/planox.1.gz usr/share/man/man1/planox-cli.1.gz
             usr/share/bash-completion/completions/planox-cli)
    if(NOT EXISTS ${DESTDIR}/${file})
        message(FATAL_ERROR "${file} is not installed")
    endif()
endforeach()

file(READ ${DESTDIR}/usr/share/applications/org.planox.planox.desktop entry)
foreach(line "Exec=planox %f" "Icon=planox" "MimeType=application/x-planox-project;application/x-planox-floor;")
    string(FIND "${entry}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
file(READ ${DESTDIR}/usr/share/mime/packages/planox.xml mime)
string(FIND "${mime}" "<glob pattern=\"*.plx\"/>" at)
if(at LESS 0)
    message(FATAL_ERROR "the MIME type does not name *.plx")
endif()
string(FIND "${mime}" "<glob pattern=\"*.plxf\"/>" at)
if(at LESS 0)
    message(FATAL_ERROR "no MIME type names *.plxf")
endif()

# The installed program loads the installed module, not the one of the build.
set(pdf ${DESTDIR}/report.pdf)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        ${DESTDIR}/usr/bin/planox-cli print ${PROJECT} --output ${pdf} --sections input --pdf
                RESULT_VARIABLE printed ERROR_VARIABLE errors)
if(NOT printed EQUAL 0 OR NOT EXISTS ${pdf})
    message(FATAL_ERROR "the installed planox-cli made no PDF: ${errors}")
endif()
