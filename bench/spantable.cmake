# SPDX-License-Identifier: GPL-3.0-or-later
# The span table, against one sizing search per span, live load and height, one after another.
planox_benchmark(bench_spantable ${CMAKE_CURRENT_LIST_DIR}/bench_spantable.cpp)
