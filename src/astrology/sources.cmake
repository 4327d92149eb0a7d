target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SavedEntryFile.h
    ${CMAKE_CURRENT_LIST_DIR}/SavedEntryFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/ReportDocument.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ReportCommands.h
    ${CMAKE_CURRENT_LIST_DIR}/ReportCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/ReportWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicAstrologySave.h
    ${CMAKE_CURRENT_LIST_DIR}/frmRunicAstrologySave.cpp
)
