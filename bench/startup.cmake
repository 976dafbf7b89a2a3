# Start-up time of the programs, each launched afresh and waited for. The desktop program is set
# beside a bare Qt Widgets window built the same way, so that what Qt itself costs can be told
# apart from what the main window adds.
planox_benchmark(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_compile_definitions(bench_startup PRIVATE PLANOX_CLI_PATH="$<TARGET_FILE:planox-cli>")
add_dependencies(bench_startup planox-cli)

if(TARGET planox)
    qt_add_executable(bench_barewindow WIN32 ${CMAKE_CURRENT_LIST_DIR}/barewindow.cpp)
    target_link_libraries(bench_barewindow PRIVATE Qt6::Widgets planox_options)
    target_include_directories(bench_barewindow PRIVATE ${CMAKE_SOURCE_DIR}/src/gui)
    target_compile_definitions(bench_startup PRIVATE
        PLANOX_DESKTOP_PATH="$<TARGET_FILE:planox>"
        PLANOX_BARE_WINDOW_PATH="$<TARGET_FILE:bench_barewindow>")
    add_dependencies(bench_startup planox bench_barewindow)
endif()
