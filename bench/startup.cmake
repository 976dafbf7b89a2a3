# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the programs, each launched afresh, beside the bare Qt program of its kind, so that
# what Qt itself costs can be told apart from what PLANOX adds.
planox_benchmark(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp ${CMAKE_CURRENT_LIST_DIR}/childprocess.h)
qt_add_executable(bench_barecore ${CMAKE_CURRENT_LIST_DIR}/barecore.cpp)
target_link_libraries(bench_barecore PRIVATE Qt6::Core planox_options)
target_compile_definitions(bench_startup PRIVATE
    PLANOX_CLI_PATH="$<TARGET_FILE:planox-cli>"
    PLANOX_BARE_CORE_PATH="$<TARGET_FILE:bench_barecore>")
add_dependencies(bench_startup planox-cli bench_barecore)

if(TARGET planox)
    qt_add_executable(bench_barewindow WIN32 ${CMAKE_CURRENT_LIST_DIR}/barewindow.cpp)
    target_link_libraries(bench_barewindow PRIVATE Qt6::Widgets planox_options)
    target_include_directories(bench_barewindow PRIVATE ${CMAKE_SOURCE_DIR}/src/gui)
    qt_add_executable(bench_barepersianwindow WIN32 ${CMAKE_CURRENT_LIST_DIR}/barepersianwindow.cpp)
    target_link_libraries(bench_barepersianwindow PRIVATE planox_paint Qt6::Widgets planox_options)
    target_include_directories(bench_barepersianwindow PRIVATE ${CMAKE_SOURCE_DIR}/src/gui)
    target_compile_definitions(bench_startup PRIVATE
        PLANOX_DESKTOP_PATH="$<TARGET_FILE:planox>"
        PLANOX_BARE_WINDOW_PATH="$<TARGET_FILE:bench_barewindow>"
        PLANOX_BARE_PERSIAN_WINDOW_PATH="$<TARGET_FILE:bench_barepersianwindow>")
    add_dependencies(bench_startup planox bench_barewindow bench_barepersianwindow)
endif()
