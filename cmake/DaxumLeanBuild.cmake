# The lean build of CI (tools/build.sh with LEAN_BUILD=1, which .ci/run sets): no debug
# information, no benchmarks, and the Qt headers that nearly every source of the Qt-heavy
# targets includes compiled once per target family instead of once per source. Off for
# developers: their shared compiler cache does not take precompiled headers.
option(DAXUM_LEAN_BUILD "Build without debug information and with precompiled Qt headers" OFF)
if(DAXUM_LEAN_BUILD)
    add_compile_options(-g0)
endif()

set(DAXUM_QT_HEADERS <QDebug> <QJSValue> <QJsonDocument> <QJsonObject> <QList> <QObject> <QPointer>
    <QQmlComponent> <QQmlContext> <QQmlEngine> <QQuickItem> <QString> <QTimer> <QUrl> <QVariant>)

# daxum_precompile_qt_headers(TARGET [EXTRA <header>...])
# In the lean build, TARGET precompiles the common Qt headers (and EXTRA).
function(daxum_precompile_qt_headers target)
    cmake_parse_arguments(arg "" "" "EXTRA" ${ARGN})
    if(DAXUM_LEAN_BUILD)
        target_precompile_headers(${target} PRIVATE ${DAXUM_QT_HEADERS} ${arg_EXTRA})
    endif()
endfunction()

# daxum_reuse_precompiled_headers(TARGET FROM)
# In the lean build, TARGET uses the precompiled headers of FROM.
function(daxum_reuse_precompiled_headers target from)
    if(DAXUM_LEAN_BUILD)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()

# daxum_compile_in_groups(TARGET PREFIX SIZE SOURCE...)
# In the lean build, TARGET compiles its SOURCEs (the .cpp files among them) SIZE to
# one unity source, in the order given: the headers they share are then read once per
# group. Sources not named compile one by one.
function(daxum_compile_in_groups target prefix size)
    if(NOT DAXUM_LEAN_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set(index 0)
    foreach(source IN LISTS ARGN)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        math(EXPR group "${index} / ${size}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${prefix}_${group})
        math(EXPR index "${index} + 1")
    endforeach()
endfunction()
