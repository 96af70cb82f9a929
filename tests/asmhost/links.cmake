# test_asmhost drives the assembler host's driver and the block netlist's; one case loads the dynamic-loader fixture library
# (tests/platform/links.cmake builds it) as a module library without the module entry.
set(ZEN_TEST_LINKS platform bitscore zen_asm_host zen_blocknet_project)
cmake_language(DEFER CALL add_dependencies test_asmhost zen_dynload_fixture)

# A module library that offers a memory-content registrar, loaded by the host by name.
if(NOT TARGET zen_asm_registrar_fixture)
    add_library(zen_asm_registrar_fixture SHARED
        ${CMAKE_CURRENT_LIST_DIR}/registrar_fixture/zen_asm_registrar_fixture.cpp)
    target_link_libraries(zen_asm_registrar_fixture PRIVATE bitscore)
    set_target_properties(zen_asm_registrar_fixture PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZEN_LIBRARY_DIR})
    cmake_language(DEFER CALL add_dependencies test_asmhost zen_asm_registrar_fixture)
endif()
# The I/O module library, loaded by name in the case of its refusal.
cmake_language(DEFER CALL add_dependencies test_asmhost bitsio)
