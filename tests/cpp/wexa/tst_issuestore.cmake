# The stored values of the earlier data layer, as it wrote them.
target_compile_definitions(${test_name} PRIVATE CACHE_FIXTURES="${area_dir}/cache")
