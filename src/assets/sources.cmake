target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Pictures.h
    ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RuneGlyphs.h
    ${CMAKE_CURRENT_LIST_DIR}/RuneGlyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PaintKit.h
    ${CMAKE_CURRENT_LIST_DIR}/PaintKit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Painters.h
    ${CMAKE_CURRENT_LIST_DIR}/Stones.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SunSigns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TarotFigureKit.h
    ${CMAKE_CURRENT_LIST_DIR}/TarotFigureKit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TarotCards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
)
