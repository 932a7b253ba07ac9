# Two small catalogues, compiled with lrelease and carried as :/i18n/de_DE.qm and :/i18n/en_EN.qm.
set(translation_fixtures ${area_dir}/fixtures/translation/de_DE.ts ${area_dir}/fixtures/translation/en_EN.ts)
set_source_files_properties(${translation_fixtures} PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${test_name})
qt_add_lrelease(${test_name} TS_FILES ${translation_fixtures}
    QM_FILES_OUTPUT_VARIABLE translation_qm_files NO_GLOBAL_TARGET)
qt_add_resources(${test_name} translation_fixtures PREFIX "/i18n"
    BASE ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${test_name}
    FILES ${translation_qm_files})
