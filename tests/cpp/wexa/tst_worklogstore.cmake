# The stored values of the earlier data layer, as it wrote them, and the rows of the
# data layer's script, which the store's rows must equal.
target_compile_definitions(${test_name} PRIVATE CACHE_FIXTURES="${area_dir}/cache"
    SCRIPT_ROWS="${area_dir}/refreshrows.mjs")
