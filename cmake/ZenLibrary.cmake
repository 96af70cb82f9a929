# Helpers that declare the project's targets in a few lines.
include(GenerateExportHeader)

# zen_add_library(<name> TAG <module tag> SOURCES ... [LINKS ...] [INCLUDES ...])
#
# A deliverable: a shared library with hidden symbols, an export macro <NAME>_EXPORT in the generated
# header <name>_export.h, and the module tag that the shared container templates put in their internal
# errors (ZTL_MODULE_TAG).
function(zen_add_library name)
    cmake_parse_arguments(ARG "" "TAG" "SOURCES;LINKS;INCLUDES" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    generate_export_header(${name}
        BASE_NAME ${name}
        EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/exports/${name}_export.h)
    target_include_directories(${name} PUBLIC
        ${CMAKE_BINARY_DIR}/exports
        ${PROJECT_SOURCE_DIR}/h
        ${PROJECT_SOURCE_DIR}/comp/h
        ${ARG_INCLUDES})
    if(ARG_TAG)
        target_compile_definitions(${name} PRIVATE ZTL_MODULE_TAG="${ARG_TAG}")
    endif()
    if(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
endfunction()

# zen_add_gtest(<name> SOURCES ... LINKS ...): one GoogleTest executable registered with CTest.
function(zen_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} zen_test_support GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        ZEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ZEN_LIBRARY_DIR="${ZEN_LIBRARY_DIR}")
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS unit)
endfunction()
