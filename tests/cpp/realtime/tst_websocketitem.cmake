# The room server of tools/realtime-emulator, started as the Qt Quick tests start it.
target_link_libraries(tst_websocketitem PRIVATE daxum_test_emulators)
