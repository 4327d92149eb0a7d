target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/modRunesReading.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunesReading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RuneTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadingState.h
    ${CMAKE_CURRENT_LIST_DIR}/Casting.h
    ${CMAKE_CURRENT_LIST_DIR}/Casting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadingDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeptReading.h
    ${CMAKE_CURRENT_LIST_DIR}/KeptReading.cpp
)
# The reading's windows: one file pair per window, plus the navigation between them.
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ReadingWindows.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingEntry.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingResult.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingResult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingSelect.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingSelect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingSpread.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunesReadingSpread.cpp
)
