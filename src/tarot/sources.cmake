target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotSave.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicTarotSave.cpp
)
