# The reading journal: the store, the recording and the printed page are core (no widgets); the
# journal window and the print commands live in the gui library.
find_package(Qt6 REQUIRED COMPONENTS Sql)
target_link_libraries(tavren_core PUBLIC Qt6::Sql)
target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/JournalEntry.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeptPrograms.h
    ${CMAKE_CURRENT_LIST_DIR}/KeptPrograms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalSql.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalSql.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalLock.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalLock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalSchema.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalSchema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalRepair.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalRepair.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalBackup.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalBackup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalStore.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteDriver.h
    ${CMAKE_CURRENT_LIST_DIR}/SqliteDriver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalIndex.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalIndex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalExport.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaitingWrites.h
    ${CMAKE_CURRENT_LIST_DIR}/WaitingWrites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalWorker.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalWorker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadingJournal.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingJournal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadingPrintout.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingPrintout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShowsReading.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalModel.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalModel.cpp
)
target_sources(tavren_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ReadingCommands.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmJournal.h
    ${CMAKE_CURRENT_LIST_DIR}/frmJournal.cpp
)
