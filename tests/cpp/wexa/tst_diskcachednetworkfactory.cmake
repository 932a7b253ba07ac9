# The application's own network access, with the test server it is tried against.
target_sources(${test_name} PRIVATE
    ${CMAKE_SOURCE_DIR}/app/network/cachefallbackreply.cpp ${CMAKE_SOURCE_DIR}/app/network/cachefallbackreply.h
    ${CMAKE_SOURCE_DIR}/app/network/cachefallbacknetworkaccessmanager.cpp
    ${CMAKE_SOURCE_DIR}/app/network/cachefallbacknetworkaccessmanager.h
    ${CMAKE_SOURCE_DIR}/app/network/diskcachednetworkfactory.cpp
    ${CMAKE_SOURCE_DIR}/app/network/diskcachednetworkfactory.h)
target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR}/app/network)
