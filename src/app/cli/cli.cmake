# The size command and the utilisation table of the design command.
target_sources(planox-cli PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/sizecommand.h ${CMAKE_CURRENT_LIST_DIR}/sizecommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summarytable.h ${CMAKE_CURRENT_LIST_DIR}/summarytable.cpp
)
