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
file(GLOB reading_windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/frm*.h ${CMAKE_CURRENT_LIST_DIR}/frm*.cpp)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ReadingWindows.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingWindows.cpp
    ${reading_windows}
)
