# The rune library: what the suite says of each rune, gathered from the programs' tables (core),
# and the window that shows it (gui).
target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RuneLibrary.h
    ${CMAKE_CURRENT_LIST_DIR}/RuneLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunePage.h
    ${CMAKE_CURRENT_LIST_DIR}/RunePage.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmRuneLibrary.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRuneLibrary.cpp
)
