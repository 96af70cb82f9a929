# The documentation's commands run as tests.

# Every command of docs/user-guide.md, in order, in a scratch copy of the tree.
add_test(NAME docs.user_guide
    COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/user_guide_test.tcl ${ZEN_LIBRARY_DIR}
        $<TARGET_FILE_DIR:zen_assemble>)
set_tests_properties(docs.user_guide PROPERTIES LABELS tcl TIMEOUT 600)
if(ZEN_TCL_TEST_ENVIRONMENT)
    set_tests_properties(docs.user_guide PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
endif()
