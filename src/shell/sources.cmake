# The version and application id come from the top-level CMakeLists.txt.
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/shell/BuildInfo.h @ONLY)
target_include_directories(tavren_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)

target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ProgramKind.h
    ${CMAKE_CURRENT_LIST_DIR}/Look.h
    ${CMAKE_CURRENT_LIST_DIR}/Look.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeforeQuit.h
    ${CMAKE_CURRENT_LIST_DIR}/BeforeQuit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Notices.h
    ${CMAKE_CURRENT_LIST_DIR}/Notices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TodayAndSeed.h
    ${CMAKE_CURRENT_LIST_DIR}/TodayAndSeed.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppSettings.h
    ${CMAKE_CURRENT_LIST_DIR}/AppSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SafeFile.h
    ${CMAKE_CURRENT_LIST_DIR}/SafeFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PagedDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/PagedDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandLine.h
    ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileHandover.h
    ${CMAKE_CURRENT_LIST_DIR}/FileHandover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaitingFile.h
    ${CMAKE_CURRENT_LIST_DIR}/WaitingFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChildForm.h
    ${CMAKE_CURRENT_LIST_DIR}/ChildForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClickableLabel.h
    ${CMAKE_CURRENT_LIST_DIR}/ClickableLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Controls.h
    ${CMAKE_CURRENT_LIST_DIR}/Controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Desktop.h
    ${CMAKE_CURRENT_LIST_DIR}/Desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FocusRing.h
    ${CMAKE_CURRENT_LIST_DIR}/FocusRing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtDesktop.h
    ${CMAKE_CURRENT_LIST_DIR}/QtDesktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmAbout.h
    ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmMDI.h
    ${CMAKE_CURRENT_LIST_DIR}/frmMDI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modHelp.h
    ${CMAKE_CURRENT_LIST_DIR}/modHelp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modRTB.h
    ${CMAKE_CURRENT_LIST_DIR}/modRTB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintCommands.h
    ${CMAKE_CURRENT_LIST_DIR}/PrintCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrinterOutput.h
    ${CMAKE_CURRENT_LIST_DIR}/PrinterOutput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelPicture.h
    ${CMAKE_CURRENT_LIST_DIR}/PanelPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramWindows.h
    ${CMAKE_CURRENT_LIST_DIR}/ProgramWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaleClickFilter.h
    ${CMAKE_CURRENT_LIST_DIR}/StaleClickFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Startup.h
    ${CMAKE_CURRENT_LIST_DIR}/Startup.cpp
)
