# The size command and the utilisation table of the design command.
target_sources(planox-cli PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/sizecommand.h ${CMAKE_CURRENT_LIST_DIR}/sizecommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summarytable.h ${CMAKE_CURRENT_LIST_DIR}/summarytable.cpp
)
# The PDF report needs the desktop program's drawing and fonts.
if(TARGET planox_gui)
    target_sources(planox-cli PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/pdfcommand.h ${CMAKE_CURRENT_LIST_DIR}/pdfcommand.cpp)
    target_link_libraries(planox-cli PRIVATE planox_gui)
    target_compile_definitions(planox-cli PRIVATE PLANOX_WITH_PDF)
endif()
