# Puts every file below DIR into the Qt resource set NAME of TARGET, at the path
# relative to BASE (qml/Daxum/core/App.qml becomes :/qml/Daxum/core/App.qml),
# and compiles its QML and JavaScript ahead of time with qmlcachegen. The
# generated loader registers the compiled units with the QML engine, which then
# uses them instead of compiling the sources at run time.
function(daxum_add_qml_resources target name)
    cmake_parse_arguments(arg "" "BASE;DIR" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
        LIST_DIRECTORIES false RELATIVE ${arg_BASE} ${arg_BASE}/${arg_DIR}/*)
    set(resource_files "")
    foreach(file IN LISTS files)
        set(skip FALSE)
        foreach(excluded IN LISTS arg_EXCLUDE)
            string(FIND "${file}" "${excluded}" at)
            if(at EQUAL 0)
                set(skip TRUE)
            endif()
        endforeach()
        if(NOT skip)
            list(APPEND resource_files ${file})
        endif()
    endforeach()
    if(NOT resource_files)
        return()
    endif()

    set(absolute_files "")
    foreach(file IN LISTS resource_files)
        list(APPEND absolute_files ${arg_BASE}/${file})
    endforeach()
    qt_add_resources(${target} ${name} PREFIX "/" BASE ${arg_BASE} FILES ${absolute_files})

    set(qmlcachegen $<TARGET_FILE:Qt6::qmlcachegen>)
    set(cache_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${name})
    set(resource_paths "")
    foreach(file IN LISTS resource_files)
        if(NOT file MATCHES "\\.(qml|js|mjs)$")
            continue()
        endif()
        string(REGEX REPLACE "[^A-Za-z0-9_/]" "_" compiled ${file})
        set(compiled ${cache_dir}/${compiled}.cpp)
        add_custom_command(
            OUTPUT ${compiled}
            COMMAND ${qmlcachegen} --bare --only-bytecode
                --resource-path /${file} -o ${compiled} ${arg_BASE}/${file}
            DEPENDS ${qmlcachegen} ${arg_BASE}/${file}
            VERBATIM)
        list(APPEND compiled_files ${compiled})
        list(APPEND resource_paths /${file})
    endforeach()
    if(NOT resource_paths)
        return()
    endif()

    set(loader ${cache_dir}/${name}_qmlcache_loader.cpp)
    set(loader_list ${cache_dir}/${name}_files.rsp)
    list(JOIN resource_paths "\n" loader_lines)
    file(WRITE ${loader_list}.in "${loader_lines}\n")
    configure_file(${loader_list}.in ${loader_list} COPYONLY)
    add_custom_command(
        OUTPUT ${loader}
        COMMAND ${qmlcachegen} --resource-name qmlcache_${name} -o ${loader} @${loader_list}
        DEPENDS ${qmlcachegen} ${loader_list}
        VERBATIM)
    target_sources(${target} PRIVATE ${compiled_files} ${loader})
    set_source_files_properties(${compiled_files} ${loader} PROPERTIES SKIP_AUTOGEN ON)
    # In the lean build the compiled documents, each in a namespace of its own, are
    # compiled twenty to a source: Qt's QML headers are then read once per twenty.
    daxum_compile_in_groups(${target} ${name} 20 ${compiled_files})
endfunction()
