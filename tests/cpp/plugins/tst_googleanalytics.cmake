# Application states are delivered as the platform delivers them.
target_link_libraries(tst_googleanalytics PRIVATE Qt6::GuiPrivate)
