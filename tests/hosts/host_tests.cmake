# Host-level tests of the project format: tclsh scripts that run the host programs and the flow on
# projects they write, each under a time limit (a hang fails the test).
foreach(script project_format_faults project_format_flows)
    add_test(NAME hosts.${script}
        COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/${script}.tcl ${ZEN_LIBRARY_DIR}
            $<TARGET_FILE:zen_project_info> $<TARGET_FILE:zen_gen_project>)
    set_tests_properties(hosts.${script} PROPERTIES LABELS tcl TIMEOUT 600)
    if(ZEN_TCL_TEST_ENVIRONMENT)
        set_tests_properties(hosts.${script} PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
    endif()
endforeach()

# The assembler host's refusals, and the fitted project the flow saves for it.
add_test(NAME hosts.assemble_host
    COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/assemble_host.tcl ${ZEN_LIBRARY_DIR}
        $<TARGET_FILE:zen_project_info> $<TARGET_FILE:zen_gen_project> $<TARGET_FILE:zen_assemble>)
set_tests_properties(hosts.assemble_host PROPERTIES LABELS tcl TIMEOUT 600)
if(ZEN_TCL_TEST_ENVIRONMENT)
    set_tests_properties(hosts.assemble_host PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
endif()

# The RAM example projects fitted, assembled and their content bits read back.
add_test(NAME hosts.ram_examples
    COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/ram_examples.tcl ${ZEN_LIBRARY_DIR}
        $<TARGET_FILE:zen_project_info> $<TARGET_FILE:zen_gen_project> $<TARGET_FILE:zen_assemble>)
set_tests_properties(hosts.ram_examples PROPERTIES LABELS tcl TIMEOUT 600)
if(ZEN_TCL_TEST_ENVIRONMENT)
    set_tests_properties(hosts.ram_examples PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
endif()

# The DQS example projects fitted and assembled, their listings compared with the reviewed ones.
add_test(NAME hosts.dqs_examples
    COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/dqs_examples.tcl ${ZEN_LIBRARY_DIR}
        $<TARGET_FILE:zen_project_info> $<TARGET_FILE:zen_gen_project> $<TARGET_FILE:zen_assemble>)
set_tests_properties(hosts.dqs_examples PROPERTIES LABELS tcl TIMEOUT 600)
if(ZEN_TCL_TEST_ENVIRONMENT)
    set_tests_properties(hosts.dqs_examples PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
endif()
