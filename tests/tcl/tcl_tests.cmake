# Tcl-level tests: tclsh scripts run by CTest against the build's library folder.
#
# tclglue_fixture is a package library declared like the system's; it lands in the library folder and
# pkgIndex.tcl with the others.
zen_add_library(tclglue_fixture
    TAG "GLUE_FIXTURE"
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixture/glue_fixture_pkg.cpp
    LINKS platform)
zen_add_tcl_package(tclglue_fixture ::zentor::glue_fixture 1.0 Glue_fixture)

# A plain tclsh loading sanitized libraries needs the sanitizer runtime first, and the C++ runtime loaded
# with it so that the sanitizer's exception interceptor finds it (tclsh itself is C). Leaks at tclsh's
# exit are Tcl's own.
set(ZEN_TCL_TEST_ENVIRONMENT "")
if(ZEN_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
        OUTPUT_VARIABLE ZEN_LIBASAN OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so
        OUTPUT_VARIABLE ZEN_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(ZEN_TCL_TEST_ENVIRONMENT "LD_PRELOAD=${ZEN_LIBASAN}:${ZEN_LIBSTDCXX};ASAN_OPTIONS=detect_leaks=0")
endif()

file(GLOB ZEN_TCL_TEST_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.tcl)
foreach(script ${ZEN_TCL_TEST_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME tcl.${name} COMMAND ${TCL_TCLSH} ${script} ${ZEN_LIBRARY_DIR})
    # A hung script (a blocking read, a run that never ends) fails instead of stalling the suite.
    set_tests_properties(tcl.${name} PROPERTIES LABELS tcl TIMEOUT 300)
    if(ZEN_TCL_TEST_ENVIRONMENT)
        set_tests_properties(tcl.${name} PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
    endif()
endforeach()
