# The application's catalogues as the application carries them, their sources and the
# documents whose texts they hold.
target_link_libraries(${test_name} PRIVATE wexa_translations)
target_compile_definitions(${test_name} PRIVATE WEXA_I18N_DIR="${CMAKE_SOURCE_DIR}/app/i18n"
    WEXA_QML_DIR="${CMAKE_SOURCE_DIR}/app/qml")
