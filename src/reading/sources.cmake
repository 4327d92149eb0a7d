target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/modRunesReading.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunesReading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RuneTexts.cpp
)
target_sources(tavren_gui PRIVATE
)
