# SPDX-License-Identifier: GPL-3.0-or-later
# A design run of the start-up joist: with its report file, with the report stream closed, and the
# computations alone.
planox_benchmark(bench_design
    ${CMAKE_CURRENT_LIST_DIR}/bench_design.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quietprompter.h)
target_include_directories(bench_design PRIVATE ${CMAKE_CURRENT_LIST_DIR})
