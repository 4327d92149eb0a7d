# The Debian package, made by CPack from the same install as `cmake --install` (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TAVREN_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavren Runes Suite developers")
set(CPACK_PACKAGE_CONTACT "${TAVREN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rune readings, numerology, astrology and tarot")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVREN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://forum.tavren.example/")
# The libraries the program links come from dpkg-shlibdeps; the SQLite driver of the journal is a
# Qt plugin loaded at run time, and the windows ask for the DejaVu faces by name, so those two are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-dejavu-core")
# With Qt's Wayland platform plugin the suite runs natively in a Wayland session; without it, it
# runs through XWayland (the X11 plugin comes with libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extended description; CPack puts the summary line above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tavren Runes Suite is a desktop program for rune divination. Its main window
holds four programs: Runes Reading casts rune stones into a spread and writes
what each one says in its place; Runes Numerology turns the letters of a name
into a destiny number and its rune stone; Runic Astrology finds the sun sign of
a birth date with its rune stone, favourable planet and lore; Runic Tarot sets
the rune stones of a sign and its planet beside their tarot cards.

Every reading is kept in a journal that can be searched, annotated, reopened
and printed. Every picture is painted by the program itself.")

include(CPack)
