qt_add_resources(${test_name} fileutils_fixtures PREFIX "/"
    BASE ${area_dir}/fixtures/fileutils
    FILES ${area_dir}/fixtures/fileutils/lookup/probe.txt)
