# The two devices run against the game network emulator of the Qt Quick tests.
target_link_libraries(tst_webstoragedevices PRIVATE daxum_test_emulators Qt6::Qml)
