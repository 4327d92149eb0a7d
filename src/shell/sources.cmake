target_sources(tavren_core PRIVATE
)
target_sources(tavren_gui PRIVATE
)
