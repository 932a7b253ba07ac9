# The clients meet on the room server and sign in at the game network emulator of the Qt Quick tests.
target_sources(tst_multiplayerclients PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/emulatorprocess.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/emulatorprocess.h
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/gamenetworkemulator.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/gamenetworkemulator.h
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/realtimeemulator.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/quicktest/realtimeemulator.h)
target_link_libraries(tst_multiplayerclients PRIVATE Qt6::Network Qt6::Qml)
target_compile_definitions(tst_multiplayerclients PRIVATE DAXUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
