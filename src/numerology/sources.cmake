target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/modRunesNumerology.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunesNumerology.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DestinyTable.cpp
)
