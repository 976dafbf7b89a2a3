# SPDX-License-Identifier: GPL-3.0-or-later
# The shop drawings of a 50-mark floor as one DXF file beside the same floor's cut list.
planox_benchmark(bench_dxf ${CMAKE_CURRENT_LIST_DIR}/bench_dxf.cpp)
target_link_libraries(bench_dxf PRIVATE planox_dxf)
