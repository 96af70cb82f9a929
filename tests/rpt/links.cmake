set(ZEN_TEST_LINKS platform placereport)

# The report run loads the power plug-in by name; the tests load this stand-in of it from a folder of its
# own, so that it never shadows a real one in the library folder.
if(NOT TARGET zen_rpt_powerreadout_fixture)
    add_library(zen_rpt_powerreadout_fixture SHARED ${CMAKE_CURRENT_LIST_DIR}/powerreadout_fixture/powerreadout_fixture.cpp)
    target_link_libraries(zen_rpt_powerreadout_fixture PRIVATE platform)
    set_target_properties(zen_rpt_powerreadout_fixture PROPERTIES
        OUTPUT_NAME powerreadout
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/rpt_plugins)
    # test_rpt is made right after this file is read.
    cmake_language(DEFER CALL add_dependencies test_rpt zen_rpt_powerreadout_fixture)
    cmake_language(DEFER CALL target_compile_definitions test_rpt PRIVATE
        ZEN_RPT_PLUGIN_DIR="${CMAKE_BINARY_DIR}/tests/rpt_plugins")
endif()
