# The application's own source under test, with the web engine it answers.
find_package(Qt6 REQUIRED COMPONENTS WebEngineCore)
target_sources(${test_name} PRIVATE ${CMAKE_SOURCE_DIR}/app/extracertificates.cpp ${CMAKE_SOURCE_DIR}/app/extracertificates.h)
target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR}/app)
target_link_libraries(${test_name} PRIVATE Qt6::WebEngineCore)
