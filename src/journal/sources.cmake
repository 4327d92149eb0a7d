# The reading journal: the store is core (no widgets); its window lives in the gui library.
find_package(Qt6 REQUIRED COMPONENTS Sql)
target_link_libraries(tavren_core PUBLIC Qt6::Sql)
target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/JournalStore.h
    ${CMAKE_CURRENT_LIST_DIR}/JournalStore.cpp
)
