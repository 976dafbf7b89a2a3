# The sizing search over the whole catalogue, against designing sections one run at a time.
planox_benchmark(bench_sizing
    ${CMAKE_CURRENT_LIST_DIR}/bench_sizing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quietprompter.h)
target_include_directories(bench_sizing PRIVATE ${CMAKE_CURRENT_LIST_DIR})
