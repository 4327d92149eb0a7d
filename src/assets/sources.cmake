target_sources(tavren_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Pictures.h
    ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
)
