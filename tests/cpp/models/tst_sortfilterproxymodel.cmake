# A document with expression filters, sorters and roles, compiled ahead of time like
# the application's own, under :/expressions.
daxum_add_qml_resources(${test_name} sortfilterproxymodel_fixtures
    BASE ${area_dir}/fixtures/sortfilterproxymodel DIR expressions)
target_compile_definitions(${test_name} PRIVATE
    EXPRESSIONS_SOURCE_DIR="${area_dir}/fixtures/sortfilterproxymodel/expressions")
