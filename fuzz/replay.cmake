# SPDX-License-Identifier: GPL-3.0-or-later
# Replays of the fuzz targets as ordinary tests, built by the normal compiler without libFuzzer:
# each runs its target over every file of its corpus, which also keeps every input that once
# broke a property.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
foreach(target ${planox_fuzz_targets})
    qt_add_executable(replay_${target}
        ${CMAKE_CURRENT_LIST_DIR}/replaymain.cpp
        ${CMAKE_CURRENT_LIST_DIR}/fuzzfailure.cpp
        ${CMAKE_CURRENT_LIST_DIR}/fuzz${target}.cpp)
    target_link_libraries(replay_${target} PRIVATE planox_core)
    target_include_directories(replay_${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
    add_test(NAME replay_${target} COMMAND replay_${target} ${CMAKE_CURRENT_LIST_DIR}/corpus/${target})
endforeach()
