# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop's lists of a 50-mark floor beside the design of every mark that its schedule makes.
planox_benchmark(bench_workshop ${CMAKE_CURRENT_LIST_DIR}/bench_workshop.cpp)
