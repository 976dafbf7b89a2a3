# SPDX-License-Identifier: GPL-3.0-or-later
# planox-cli size listing every passing section, as JSON beside the plain table, side by side.
planox_benchmark(bench_sizeexport
    ${CMAKE_CURRENT_LIST_DIR}/bench_sizeexport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/childprocess.h)
target_compile_definitions(bench_sizeexport PRIVATE PLANOX_CLI_PATH="$<TARGET_FILE:planox-cli>")
add_dependencies(bench_sizeexport planox-cli)
