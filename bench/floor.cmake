# SPDX-License-Identifier: GPL-3.0-or-later
# A floor of 50 marks: its schedule beside 50 design runs, its sizing beside 50 sizing searches,
# and the example floor sized to three types beside its free sizing.
planox_benchmark(bench_floor ${CMAKE_CURRENT_LIST_DIR}/bench_floor.cpp)
target_compile_definitions(bench_floor PRIVATE PLANOX_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
