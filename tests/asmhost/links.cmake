# test_asmhost drives the assembler host's driver; one case loads the dynamic-loader fixture library
# (tests/platform/links.cmake builds it) as a module library without the module entry.
set(ZEN_TEST_LINKS platform bitscore zen_asm_host)
cmake_language(DEFER CALL add_dependencies test_asmhost zen_dynload_fixture)
