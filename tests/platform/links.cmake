# test_platform links the stand-ins only; the dynamic-loader tests also need a real library to load, built
# into the library folder where thr_drl_load looks.
set(ZEN_TEST_LINKS platform)

if(NOT TARGET zen_dynload_fixture)
    add_library(zen_dynload_fixture SHARED ${CMAKE_CURRENT_LIST_DIR}/dynload_fixture/zen_dynload_fixture.cpp)
    set_target_properties(zen_dynload_fixture PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZEN_LIBRARY_DIR})
    # test_platform is made right after this file is read.
    cmake_language(DEFER CALL add_dependencies test_platform zen_dynload_fixture)
endif()
