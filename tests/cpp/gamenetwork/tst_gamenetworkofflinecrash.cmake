# The client runs against the game network emulator of the Qt Quick tests.
target_sources(tst_gamenetworkofflinecrash PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/emulatorprocess.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/gamenetworkemulator.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/emulatorprocess.h ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/gamenetworkemulator.h)
target_link_libraries(tst_gamenetworkofflinecrash PRIVATE Qt6::Network Qt6::Qml)
target_compile_definitions(tst_gamenetworkofflinecrash PRIVATE DAXUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
