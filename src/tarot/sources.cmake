target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CardTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/CardTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modRunicTarot.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunicTarot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeptTarotReading.h
    ${CMAKE_CURRENT_LIST_DIR}/KeptTarotReading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TarotReport.h
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotDisplay.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotDisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotMain.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotMain.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotSave.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotSave.cpp
)
