# The clients meet on the room server and sign in at the game network emulator of the Qt Quick tests.
target_link_libraries(tst_multiplayerclients PRIVATE daxum_test_emulators Qt6::Qml)
