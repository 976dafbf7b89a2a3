# SPDX-License-Identifier: GPL-3.0-or-later
# Writing and reading a project file, in memory and through the disk.
planox_benchmark(bench_projectfile ${CMAKE_CURRENT_LIST_DIR}/bench_projectfile.cpp)
