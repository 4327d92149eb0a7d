target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/modRunesNumerology.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunesNumerology.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DestinyTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeptNumerology.h
    ${CMAKE_CURRENT_LIST_DIR}/KeptNumerology.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesNumerologyMain.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesNumerologyMain.cpp
)
