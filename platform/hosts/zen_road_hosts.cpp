// The road check's host (scripts/road_check.py): the assembler host and the block netlist of many fitted
// projects in one process, so that the device data and the block modules are read once, not once per
// project. Given "-", it reads one project folder per line of its standard input until the input ends, and for each
// runs the two steps as zen_assemble and zen_blocknet do, printing their lines and, per step,
//   @@road-begin <tab> <step>          before it, and
//   @@road-end <tab> <0|1> <tab> <tab> <the step's one line>   after it (1: it failed).
// The stand-ins' state is reset between projects, as between the cases of a test.
#include "hosts/zen_asm_host.h"
#include "zen_blocknet_project.h"

#include "filecore/fio_json.h"
#include "hosts/zen_cli.h"
#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

const ZEN_CLI_PROGRAM s_program{
    "zen_road_hosts", "zen_road_hosts -",
    "The road check's host: assembles each fitted project folder named on a line of standard input and\n"
    "writes its block netlist, as zen_assemble and zen_blocknet do, in one process.",
    {},
    "  0  every line read (each step's outcome is on its own line)\n"
    "  2  a wrong command line\n"};

template <typename RUN> void step(const char* name, const RUN& run) {
    std::printf("@@road-begin\t%s\n", name);
    std::fflush(stdout);
    bool ok = false;
    std::string line;
    try {
        ok = run(line);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        line = msg_format_internal_error(error);
    } catch (const std::exception& error) {
        line = error.what();
    }
    std::printf("@@road-end\t%d\t\t%s\n", ok ? 0 : 1, fio_one_line(line).c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (int code = 0; zen_cli_standard_options(s_program, argc, argv, &code))
        return code;
    if (argc != 2 || std::string(argv[1]) != "-")
        return zen_cli_usage_error(s_program, "give - to read the project folders from standard input");
    std::string folder;
    while (std::getline(std::cin, folder)) {
        if (folder.empty())
            continue;
        standin_reset_all();
        step("assemble", [&](std::string& line) {
            const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder);
            line = result.ok ? result.part + ": " + std::to_string(result.bits_written) + " bits" : result.error;
            return result.ok;
        });
        standin_reset_all();
        step("blocknet", [&](std::string& line) {
            const ZEN_BLOCKNET_PROJECT_RESULT result = zen_blocknet_from_project(folder, ZEN_BLOCKNET_IMPORT_OPTIONS());
            line = result.ok ? result.design : result.error;
            return result.ok;
        });
    }
    return 0;
}
