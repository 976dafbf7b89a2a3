# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop's lists of a 50-mark floor beside the schedule of the same floor.
planox_benchmark(bench_workshop ${CMAKE_CURRENT_LIST_DIR}/bench_workshop.cpp)
