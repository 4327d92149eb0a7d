target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/modRunicAstrology.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunicAstrology.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignProfile.h
    ${CMAKE_CURRENT_LIST_DIR}/SignProfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/SignTexts.cpp
)
