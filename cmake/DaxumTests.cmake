# Every test runs through tests/run-isolated.sh: its own temporary HOME and XDG
# folders (so QSettings, offline storage and keychain fallbacks never leak between
# tests), the offscreen platform and a fixed time zone; the graphics driver's shader
# cache is the build folder's, shared by all tests.
set(DAXUM_TEST_WRAPPER ${CMAKE_SOURCE_DIR}/tests/run-isolated.sh --shader-cache ${CMAKE_BINARY_DIR}/test-shader-cache)

# daxum_add_cpp_test(NAME SOURCES... [LIBS ...] [LABELS ...])
# A Qt Test executable linked against the SDK and the shared test support.
function(daxum_add_cpp_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_link_libraries(${name} PRIVATE daxum daxum_test_support Qt6::Test ${arg_LIBS})
    daxum_reuse_precompiled_headers(${name} daxum_test_support)
    # The test includes its own moc output, so the executable's moc collection is empty:
    # compiled with the precompiled headers it would only load them (seconds each time).
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_test(NAME ${name} COMMAND ${DAXUM_TEST_WRAPPER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "cpp;${arg_LABELS}")
endfunction()

# daxum_add_qml_tests(DIR [LABELS ...])
# One CTest test per tst_*.qml below DIR, run by the SDK's Qt Quick Test runner.
function(daxum_add_qml_tests dir)
    cmake_parse_arguments(arg "" "" "LABELS" ${ARGN})
    file(GLOB_RECURSE test_files CONFIGURE_DEPENDS ${dir}/tst_*.qml)
    foreach(file IN LISTS test_files)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/tests/qml ${file})
        string(REGEX REPLACE "\\.qml$" "" test_name "qml/${relative}")
        add_test(NAME ${test_name}
            COMMAND ${DAXUM_TEST_WRAPPER} $<TARGET_FILE:daxum-quicktest> -input ${file})
        set_tests_properties(${test_name} PROPERTIES LABELS "qml;${arg_LABELS}")
    endforeach()
endfunction()

# daxum_add_qml_test_in_zones(FILE ZONES...)
# Runs one tst_*.qml once more in each further time zone, as "<test>@<zone>".
function(daxum_add_qml_test_in_zones file)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/tests/qml ${file})
    string(REGEX REPLACE "\\.qml$" "" test_name "qml/${relative}")
    foreach(zone IN LISTS ARGN)
        add_test(NAME ${test_name}@${zone}
            COMMAND ${DAXUM_TEST_WRAPPER} $<TARGET_FILE:daxum-quicktest> -input ${file})
        set_tests_properties(${test_name}@${zone} PROPERTIES LABELS "qml" ENVIRONMENT DAXUM_TEST_TZ=${zone})
    endforeach()
endfunction()

# daxum_add_python_tests(DIR LABEL [ENVIRONMENT NAME=VALUE...])
# One CTest test "LABEL/test_<name>" per DIR/test_<name>.py, run by Python's
# unittest in DIR.
function(daxum_add_python_tests dir label)
    cmake_parse_arguments(arg "" "" "ENVIRONMENT" ${ARGN})
    file(GLOB test_files CONFIGURE_DEPENDS ${dir}/test_*.py)
    foreach(test_file IN LISTS test_files)
        get_filename_component(test_module ${test_file} NAME_WE)
        add_test(NAME ${label}/${test_module}
            COMMAND ${DAXUM_TEST_WRAPPER} ${Python3_EXECUTABLE} -m unittest -v ${test_module}
            WORKING_DIRECTORY ${dir})
        set_tests_properties(${label}/${test_module} PROPERTIES LABELS ${label}
            ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;${arg_ENVIRONMENT}")
    endforeach()
endfunction()
