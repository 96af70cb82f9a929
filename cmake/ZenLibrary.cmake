# Helpers that declare the project's targets in a few lines.
include(GenerateExportHeader)

# The standard headers most sources include, compiled once per target of several sources instead of once
# per source (the JSON reader for the targets that use it, GoogleTest for the test binaries).
set(ZEN_PRECOMPILED_HEADERS <algorithm> <cstdint> <cstdio> <cstring> <filesystem> <fstream> <functional> <map>
    <memory> <set> <sstream> <stdexcept> <string> <unordered_map> <utility> <vector>)

function(zen_precompile_headers name)
    target_precompile_headers(${name} PRIVATE ${ZEN_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# zen_optimize_sources(<source>...): sources whose code nearly every test process runs at length (the
# JSON parser behind the device data and the project files) are compiled optimised in the sanitized build
# too, still instrumented: at -O0 under the sanitizers the parse of the device data was half of an
# assembler run on a small project. Optimised code cannot take the -O0 precompiled header, so these
# sources parse their headers themselves. Put them first in their target's sources: of the template
# functions that several of its sources instantiate, the library keeps the copy it links first.
function(zen_optimize_sources)
    if(ZEN_SANITIZE)
        set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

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
    list(LENGTH ARG_SOURCES count)
    if(count GREATER 1)
        zen_precompile_headers(${name})
    endif()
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

# zen_add_gtest(<name> SOURCES ... LINKS ...): one GoogleTest executable, registered with CTest as two tests
# that each run the whole binary in one process (the device data and the libraries load once, not once a
# case): unit.<name> runs the cases in their declared order, unit.<name>.shuffled runs them in a random
# order twice over, so that a case leaning on what an earlier case left behind fails. Only the failing
# cases and the summary are printed (--gtest_brief); `<name> --gtest_filter=<suite>.<case>` runs one case.
#
# Adding a binary: a folder tests/<module>/ with its *.cpp files becomes test_<module> (tests/CMakeLists.txt);
# tests/<module>/links.cmake sets ZEN_TEST_LINKS when it links more than `platform`. Cases of one binary
# share a process, so a case that changes process-wide state derives from zen_test::STANDIN_TEST (the
# stand-ins' reset hook) or resets what it changed in TearDown. A case that needs a process of its own
# (state read once per process) goes into a binary of its own, as tests/zfit_switch_once/ does.
function(zen_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} zen_test_support GTest::gmock)
    # The test binaries compile with the same flags, so they share one precompiled header (the standard
    # headers and GoogleTest), made by the first binary declared.
    get_property(pch_owner GLOBAL PROPERTY ZEN_GTEST_PCH_OWNER)
    if(pch_owner)
        target_precompile_headers(${name} REUSE_FROM ${pch_owner})
    else()
        zen_precompile_headers(${name} <gtest/gtest.h>)
        set_property(GLOBAL PROPERTY ZEN_GTEST_PCH_OWNER ${name})
    endif()
    target_compile_definitions(${name} PRIVATE
        ZEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ZEN_LIBRARY_DIR="${ZEN_LIBRARY_DIR}")
    # Scratch folders live under the build tree, so two build trees on one machine never share them, and
    # one per test, so that the two runs of a binary never share them either.
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tmp/${name} ${CMAKE_BINARY_DIR}/tmp/${name}.shuffled)
    add_test(NAME unit.${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    add_test(NAME unit.${name}.shuffled COMMAND ${name} --gtest_brief=1 --gtest_shuffle --gtest_repeat=2
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(unit.${name} PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_BINARY_DIR}/tmp/${name}")
    set_tests_properties(unit.${name}.shuffled PROPERTIES
        ENVIRONMENT "TMPDIR=${CMAKE_BINARY_DIR}/tmp/${name}.shuffled")
    set_tests_properties(unit.${name} unit.${name}.shuffled PROPERTIES LABELS unit TIMEOUT 1500)
endfunction()

# zen_add_tcl_package(<library target> <package> <version> <init prefix> [HOST] [THEN <target> <prefix>])
#
# Declares a Tcl package library in ${ZEN_LIBRARY_DIR}/pkgIndex.tcl, so that with that folder on
# auto_path `package require <package>` first requires the host package and then loads the library through
# the host (`::zentor::host::load <file> <prefix>`), which runs <Prefix>_Init. HOST declares the host
# package itself (libplatform.so), loaded with Tcl's own `load`. A package named from the global namespace
# (`::zentor::legacy_fitter`) also answers to its name without the leading `::`, the form Tcl users write:
# that name requires the package and provides itself at the same version, so the library loads once
# whichever name a script asks for first. THEN loads a second library the same way after the first (a
# host's companion of the package). The index is written once every package has been declared, at the end
# of the top-level directory.
function(zen_add_tcl_package target package version prefix)
    cmake_parse_arguments(ARG "HOST" "" "THEN" ${ARGN})
    if(ARG_HOST)
        set_property(GLOBAL PROPERTY ZEN_TCL_HOST_PACKAGE "${package} ${version}")
        set(line "package ifneeded ${package} ${version} [list load [file join $dir $<TARGET_FILE_NAME:${target}>] ${prefix}]")
    else()
        get_property(host GLOBAL PROPERTY ZEN_TCL_HOST_PACKAGE)
        if(NOT host)
            message(FATAL_ERROR "zen_add_tcl_package(${target}): the host package is not declared yet")
        endif()
        # $<SEMICOLON> keeps the Tcl separator out of CMake's list handling.
        set(then "")
        if(ARG_THEN)
            list(GET ARG_THEN 0 then_target)
            list(GET ARG_THEN 1 then_prefix)
            set(then "$<SEMICOLON> [list ::zentor::host::load [file join $dir $<TARGET_FILE_NAME:${then_target}>] ${then_prefix}]")
        endif()
        set(line "package ifneeded ${package} ${version} \"package require ${host}$<SEMICOLON> [list ::zentor::host::load [file join $dir $<TARGET_FILE_NAME:${target}>] ${prefix}]${then}\"")
    endif()
    set_property(GLOBAL APPEND PROPERTY ZEN_TCL_PACKAGE_INDEX_LINES "${line}")
    if(package MATCHES "^::(.+)$")
        set(plain ${CMAKE_MATCH_1})
        set(line "package ifneeded ${plain} ${version} {package provide ${plain} [package require -exact ${package} ${version}]}")
        set_property(GLOBAL APPEND PROPERTY ZEN_TCL_PACKAGE_INDEX_LINES "${line}")
    endif()
    get_property(scheduled GLOBAL PROPERTY ZEN_TCL_PACKAGE_INDEX_SCHEDULED)
    if(NOT scheduled)
        set_property(GLOBAL PROPERTY ZEN_TCL_PACKAGE_INDEX_SCHEDULED TRUE)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _zen_write_tcl_package_index)
    endif()
endfunction()

function(_zen_write_tcl_package_index)
    get_property(lines GLOBAL PROPERTY ZEN_TCL_PACKAGE_INDEX_LINES)
    list(JOIN lines "\n" body)
    file(GENERATE OUTPUT ${ZEN_LIBRARY_DIR}/pkgIndex.tcl CONTENT
"# Generated by the build: the Tcl packages of this folder.
if {![package vsatisfies [package provide Tcl] 8.6]} {return}
${body}
")
endfunction()
