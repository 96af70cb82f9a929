set(ZEN_TEST_LINKS platform classicflow)
include(${CMAKE_CURRENT_LIST_DIR}/probe/probe.cmake)
