# The sizing search and the utilisation summary, part of the core (Qt Core only).
target_sources(planox_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/joistsizer.h ${CMAKE_CURRENT_LIST_DIR}/joistsizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sectionchoice.h ${CMAKE_CURRENT_LIST_DIR}/sectionchoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sectionweight.h
    ${CMAKE_CURRENT_LIST_DIR}/sizing.h
    ${CMAKE_CURRENT_LIST_DIR}/sizingcatalogue.h ${CMAKE_CURRENT_LIST_DIR}/sizingcatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/summary.h ${CMAKE_CURRENT_LIST_DIR}/../design/summary.cpp
)
# The search may spread its work over a few threads.
find_package(Threads REQUIRED)
target_link_libraries(planox_core PUBLIC Threads::Threads)

# The command line's size command and summary table.
if(TARGET planox-cli)
    include(${CMAKE_CURRENT_LIST_DIR}/../app/cli/cli.cmake)
endif()
