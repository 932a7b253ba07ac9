# A QML document and a script compiled ahead of time like the SDK's own, under :/compiled.
daxum_add_qml_resources(${test_name} qmlcache_fixtures BASE ${area_dir}/fixtures/qmlcache DIR compiled)
