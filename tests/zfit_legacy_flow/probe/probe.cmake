# The test-only package ::zentor::legacy_fitter_probe, which the Tcl-level tests of the option commands
# use to read what the commands stored (tests/tcl/legacy_fitter_options_test.tcl).
if(TARGET classicflow AND NOT TARGET legacy_fitter_probe)
    zen_add_library(legacy_fitter_probe
        TAG "LEGACY_FITTER_PROBE"
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/legacy_fitter_probe.cpp
        LINKS platform classicflow)
    zen_add_tcl_package(legacy_fitter_probe ::zentor::legacy_fitter_probe 1.0 Legacy_fitter_probe)
endif()
