# SPDX-License-Identifier: GPL-3.0-or-later
# The sizing search over the whole catalogue, against designing sections one run at a time.
planox_benchmark(bench_sizing
    ${CMAKE_CURRENT_LIST_DIR}/bench_sizing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quietprompter.h)
target_include_directories(bench_sizing PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# planox-cli size as a whole process, for its peak memory at any length of list.
planox_benchmark(bench_sizememory
    ${CMAKE_CURRENT_LIST_DIR}/bench_sizememory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/childprocess.h)
target_compile_definitions(bench_sizememory PRIVATE PLANOX_CLI_PATH="$<TARGET_FILE:planox-cli>")
add_dependencies(bench_sizememory planox-cli)
