# `cmake --install` installs the SDK: the daxum library (its QML modules, shaders and
# fonts are compiled into it), its headers under include/Daxum/<layer>/, and the CMake
# package, so that a game needs only
#
#   find_package(Daxum 4.0 REQUIRED)
#   target_link_libraries(game PRIVATE Daxum::Daxum)
#
# The package finds the Qt modules and Box2D that the headers include; what the
# library links privately (its device library, OpenSSL, minizip, WebSockets, Qt SQL)
# is not part of it.
include(CMakePackageConfigHelpers)

# libdaxum.so.4: games linked against this major version keep loading newer 4.x builds.
set_target_properties(daxum PROPERTIES EXPORT_NAME Daxum VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
install(TARGETS daxum EXPORT DaxumTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
# A Release install ships the library without symbols and debug information; the
# configuration is the one being installed (`cmake --install <build> --config Release`
# or the build's own type).
install(CODE "
    if(CMAKE_INSTALL_CONFIG_NAME STREQUAL \"Release\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:daxum>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(DIRECTORY runtime models plugins engine
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Daxum
    FILES_MATCHING PATTERN "*.h"
    REGEX "plugins/(packages|bluetooth)$" EXCLUDE)

set(DAXUM_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Daxum)
install(EXPORT DaxumTargets NAMESPACE Daxum:: DESTINATION ${DAXUM_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/DaxumConfig.cmake.in
    ${CMAKE_BINARY_DIR}/DaxumConfig.cmake INSTALL_DESTINATION ${DAXUM_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/DaxumConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/DaxumConfig.cmake ${CMAKE_BINARY_DIR}/DaxumConfigVersion.cmake
    DESTINATION ${DAXUM_CMAKE_DIR})
