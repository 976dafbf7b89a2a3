# SPDX-License-Identifier: GPL-3.0-or-later
# The span table with the floor-vibration estimate against the same table without it.
planox_benchmark(bench_vibrationtable ${CMAKE_CURRENT_LIST_DIR}/bench_vibrationtable.cpp)
