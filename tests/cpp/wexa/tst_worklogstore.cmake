# The stored values of the earlier data layer, as it wrote them, and the data layer's
# scripts, whose rows the store's rows must equal.
target_compile_definitions(${test_name} PRIVATE CACHE_FIXTURES="${area_dir}/cache"
    LOGIC_DIR="${CMAKE_SOURCE_DIR}/app/qml/logic")
