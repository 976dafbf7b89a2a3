# SPDX-License-Identifier: GPL-3.0-or-later
# The calculation book of floors of 5 to 50 marks beside one project's PDF report, time per mark.
if(TARGET planox_paint)
    planox_benchmark(bench_book ${CMAKE_CURRENT_LIST_DIR}/bench_book.cpp)
    target_link_libraries(bench_book PRIVATE planox_paint)
    target_compile_definitions(bench_book PRIVATE PLANOX_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
endif()
