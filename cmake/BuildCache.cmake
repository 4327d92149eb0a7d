# Compiler cache and precompiled Qt headers, so that a second build (another build folder, a fresh
# clone, the sanitizer build of the same sources) compiles only what changed.
#
# ccache keeps its cache in the person's cache folder, outside the clone. With a precompiled
# header it caches nothing unless told that the header's macros, time stamps and file times do not
# matter; and across build folders it hits only when paths are taken relative to the source folder.
option(TAVREN_CCACHE "Compile through ccache when it is installed" ON)
if(TAVREN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TAVREN_CCACHE_PROGRAM ccache)
    if(TAVREN_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            CCACHE_NOHASHDIR=1 ${TAVREN_CCACHE_PROGRAM})
    endif()
endif()

# tavren_precompile_qt(<target>): the Qt headers nearly every file of that target includes, compiled
# once per target. Targets that share their compile flags reuse one (tavren_reuse_pch).
option(TAVREN_PCH "Precompile the Qt headers" ON)
function(tavren_precompile_qt target)
    if(NOT TAVREN_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
function(tavren_reuse_pch target from)
    if(NOT TAVREN_PCH)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()

# The Qt headers most files include: the core's (Qt Core and Gui) and the windows' (with Widgets).
set(TAVREN_CORE_PCH <QString> <QStringList> <QList> <QHash> <QVariant> <QDate> <QLocale> <QColor> <QFont> <QImage>
                    <QPixmap> <QPainter> <QPainterPath> <QTextDocument> <QTextCursor>)
set(TAVREN_GUI_PCH ${TAVREN_CORE_PCH} <QWidget> <QLabel> <QPushButton> <QMenu> <QAction> <QMdiArea> <QMdiSubWindow>
                   <QLineEdit> <QComboBox> <QPlainTextEdit>)
