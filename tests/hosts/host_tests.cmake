# Host-level tests of the project format and the assembler host: tclsh scripts that run the host programs
# and the flow on projects they write, each under a time limit (a hang fails the test).
#
# Adding a script: tests/hosts/<script>.tcl sources host_fixture.tcl and ends with `finish`; register it
# here with `zen_host_test(<script> [FITTED] <arguments>...)`. The script is called with the library folder,
# zen_project_info and zen_gen_project, then the arguments given (generator expressions allowed).
# FITTED: the script reads shipped examples as fitted: it depends on the fixture below and takes each one
# with `fitted_example <example>` (host_fixture.tcl), a copy of its own in its work folder, instead of
# fitting the example again.
function(zen_host_test script)
    cmake_parse_arguments(ARG "FITTED" "" "" ${ARGN})
    add_test(NAME hosts.${script}
        COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/${script}.tcl ${ZEN_LIBRARY_DIR}
            $<TARGET_FILE:zen_project_info> $<TARGET_FILE:zen_gen_project> ${ARG_UNPARSED_ARGUMENTS})
    set(environment ${ZEN_TCL_TEST_ENVIRONMENT})
    if(ARG_FITTED)
        list(APPEND environment "ZEN_FITTED_EXAMPLES=${ZEN_FITTED_EXAMPLES_DIR}")
        set_tests_properties(hosts.${script} PROPERTIES FIXTURES_REQUIRED fitted_examples)
    endif()
    set_tests_properties(hosts.${script} PROPERTIES LABELS tcl TIMEOUT 600)
    if(environment)
        set_tests_properties(hosts.${script} PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()

# The fixture fitted_examples: every shipped example (examples/*/project.json) fitted once per CTest run
# into ${ZEN_FITTED_EXAMPLES_DIR}/<example>, one test hosts.fit.<example> each, so that they run side by
# side. A new example gets its test at the next configure.
set(ZEN_FITTED_EXAMPLES_DIR ${CMAKE_CURRENT_BINARY_DIR}/fitted_examples)
file(GLOB ZEN_EXAMPLE_PROJECTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*/project.json)
foreach(project ${ZEN_EXAMPLE_PROJECTS})
    get_filename_component(example_dir ${project} DIRECTORY)
    get_filename_component(example ${example_dir} NAME)
    add_test(NAME hosts.fit.${example}
        COMMAND ${TCL_TCLSH} ${CMAKE_CURRENT_LIST_DIR}/fit_example.tcl ${ZEN_LIBRARY_DIR} ${example_dir}
            ${ZEN_FITTED_EXAMPLES_DIR}/${example})
    set_tests_properties(hosts.fit.${example} PROPERTIES LABELS tcl TIMEOUT 600 FIXTURES_SETUP fitted_examples)
    if(ZEN_TCL_TEST_ENVIRONMENT)
        set_tests_properties(hosts.fit.${example} PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
    endif()
endforeach()

zen_host_test(project_format_faults)
# The device-data check of zen_project_info over the shipped data and over a copy with a fault.
zen_host_test(device_data_check)
# The reach report of the block modules' setting classes against the devices, the reviewed listings and
# the documented list.
zen_host_test(reach_report)
# The writers' arch groups, setting names and defaults are what their tables give.
add_test(NAME hosts.writer_listing
    COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/asmdd_generate_listing.py --check ${PROJECT_SOURCE_DIR})
set_tests_properties(hosts.writer_listing PROPERTIES LABELS tcl TIMEOUT 60)
# The older families' hard-IP value groups, their setting names and defaults are what the groups' ids give.
add_test(NAME hosts.gx_value_listing
    COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/asmgx_generate_value_listing.py --check ${PROJECT_SOURCE_DIR})
set_tests_properties(hosts.gx_value_listing PROPERTIES LABELS tcl TIMEOUT 60)
zen_host_test(project_format_flows)
# The assembler host's refusals, and the fitted project the flow saves for it.
zen_host_test(assemble_host $<TARGET_FILE:zen_assemble>)
# The RAM example projects fitted, assembled and their content bits read back.
zen_host_test(ram_examples FITTED $<TARGET_FILE:zen_assemble>)
# The structured-ASIC RAM example (RX10) fitted and assembled, its content read back, its FXRAM atoms
# refused by name where their settings do not fit the block or the part has no FXRAM blocks.
zen_host_test(ram_fxram_example FITTED $<TARGET_FILE:zen_assemble>)
# Every example's resource usage summary: its PLL rows and what each counts.
zen_host_test(usage_summary_examples FITTED)
# The DQS example projects fitted and assembled, their listings compared with the reviewed ones.
zen_host_test(dqs_examples FITTED $<TARGET_FILE:zen_assemble>)
# The DSP example fitted and assembled through the DSP module, its listing compared with the reviewed one.
zen_host_test(dsp_examples FITTED $<TARGET_FILE:zen_assemble>)
# The RLX DSP example (RX10) fitted and assembled through the RLX model, and the RLX mac_outs refused.
zen_host_test(dsp_rlx_example FITTED $<TARGET_FILE:zen_assemble>)
# The PLL examples fitted and assembled through the PLL module, their listings compared with the reviewed ones.
zen_host_test(pll_examples FITTED $<TARGET_FILE:zen_assemble>)
# For each row of the DSP and PLL block rules, the smallest breaking project made from an example, refused
# in one line before the models run.
zen_host_test(block_rules $<TARGET_FILE:zen_assemble>)
# The transceiver example fitted and assembled through the transceiver module, its listing with quad 0's
# subspace compared with the reviewed one.
zen_host_test(xcvr_examples FITTED $<TARGET_FILE:zen_assemble>)
# The transceiver examples' report panels compared with the reviewed ones, and a rerun's.
zen_host_test(xcvr_reports FITTED)
# The structured-ASIC example fitted and assembled through its block-configuration atoms.
zen_host_test(sasic_examples FITTED $<TARGET_FILE:zen_assemble>)
# The Velmor IV guide example: panel 3 compared with the reviewed table, and the example assembled.
zen_host_test(guide_example FITTED $<TARGET_FILE:zen_assemble>)
# The hard-block example project fitted and assembled, with and without its configuration.
zen_host_test(hard_block_example FITTED $<TARGET_FILE:zen_assemble>)
# Every I/O standard the sample's part lists fitted and assembled; one it does not list refused by the fit.
zen_host_test(io_standards $<TARGET_FILE:zen_assemble>)
# The pad delay example: each pad's delay-chain settings in the reviewed listing, whatever the atoms' order.
zen_host_test(io_pad_delays FITTED $<TARGET_FILE:zen_assemble>)
# Every shipped example and a generated design of each option fitted and assembled, 900504 naming exactly
# the atoms without listing rows; a staged fit the assembler cannot take refused in one line.
zen_host_test(examples_assemble FITTED $<TARGET_FILE:zen_assemble>)
# Generated designs fitted and assembled on the Sundra V parts.
zen_host_test(generated_designs $<TARGET_FILE:zen_assemble>)
# The docs' complete project, pins written as pin atoms, fitted and assembled.
zen_host_test(docs_project_assembly $<TARGET_FILE:zen_assemble>)
# A fitted sample edited to hold values its modules cannot take: refused in one line each.
zen_host_test(fitted_values $<TARGET_FILE:zen_assemble>)
# The report agrees with the design: control signals, the documented ROM, assigned I/O standards, bank
# VCCIO levels, and every shipped example's summary counts, pin tables, .pin file and bank usage.
zen_host_test(report_agreement FITTED)
# Links planted at the output names, file-size limits, two runs of one project at once, a fit beside an
# assembly: outputs whole or absent, inside the project, and one run at a time.
zen_host_test(output_safety $<TARGET_FILE:zen_assemble>)
# A fit is one unit: stamped, replaced together (also when killed), a stale or foreign fit refused.
zen_host_test(fit_unit $<TARGET_FILE:zen_assemble>)
# Every program of the bin folder: --help, -h and --version answered, a wrong command line exit 2.
zen_host_test(program_options $<TARGET_FILE_DIR:zen_assemble>)
# The block-netlist host: examples and a generated netlist round-tripped, faulty files refused in one line.
zen_host_test(blocknet_host $<TARGET_FILE:zen_blocknet>)
# Reads a block netlist's Verilog with iverilog and yosys for the host tests (exit 77: a tool is missing).
add_executable(zen_blocknet_real_tools ${PROJECT_SOURCE_DIR}/tests/support/zen_blocknet_real_tools.cpp)
target_include_directories(zen_blocknet_real_tools PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(zen_blocknet_real_tools PRIVATE zen_blocknet_project)
# A test helper, not one of the programs of the bin folder.
set_target_properties(zen_blocknet_real_tools PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
# Fitted projects (the sample, the hard blocks and a generated design of 1e5 atoms) imported as block
# netlists: their counts, the same bytes on a second run, the JSON read back to the same Verilog, and the
# Verilog read by iverilog and yosys.
zen_host_test(blocknet_projects FITTED $<TARGET_FILE:zen_blocknet> $<TARGET_FILE:zen_blocknet_real_tools>)
# Every shipped example and a generated design of each zen_gen_project option as block netlists: each
# connection of the fitted project is a net of the netlist or named in warning 900510.
zen_host_test(blocknet_connections FITTED $<TARGET_FILE:zen_blocknet>)
# The fit's progress lines, the utilisation line and the report's run head and closing messages, in both
# flows.
zen_host_test(fit_progress)
# The assembler fuzz script at a tiny size: it runs to its summary line (the kinds it finds are for a
# person to read; the full run is `scripts/fuzz_assemble.tcl`).
add_test(NAME hosts.fuzz_assemble_smoke
    COMMAND ${TCL_TCLSH} ${PROJECT_SOURCE_DIR}/scripts/fuzz_assemble.tcl ${ZEN_LIBRARY_DIR}
        $<TARGET_FILE:zen_assemble> ${CMAKE_CURRENT_BINARY_DIR}/fuzz_assemble_smoke_work -count 3
        -examples ram_small)
set_tests_properties(hosts.fuzz_assemble_smoke PROPERTIES LABELS tcl TIMEOUT 300
    PASS_REGULAR_EXPRESSION "fuzz_assemble: 3 mutants, ")
if(ZEN_TCL_TEST_ENVIRONMENT)
    set_tests_properties(hosts.fuzz_assemble_smoke PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
endif()
