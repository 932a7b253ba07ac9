# The room server of tools/realtime-emulator, started as the Qt Quick tests start it.
target_sources(tst_websocketitem PRIVATE ${CMAKE_SOURCE_DIR}/tests/quicktest/emulatorprocess.cpp)
target_include_directories(tst_websocketitem PRIVATE ${CMAKE_SOURCE_DIR}/tests/quicktest)
target_compile_definitions(tst_websocketitem PRIVATE DAXUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
