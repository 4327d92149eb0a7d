target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/modRunicAstrology.h
    ${CMAKE_CURRENT_LIST_DIR}/modRunicAstrology.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignProfile.h
    ${CMAKE_CURRENT_LIST_DIR}/SignProfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/SignTexts.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/WrappingButton.h
    ${CMAKE_CURRENT_LIST_DIR}/WrappingButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BirthInputForm.h
    ${CMAKE_CURRENT_LIST_DIR}/BirthInputForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicAstrologyMain.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicAstrologyMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicAstrologyDisplay.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicAstrologyDisplay.cpp
)
