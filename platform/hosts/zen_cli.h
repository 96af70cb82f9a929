// The command-line conventions every host program shares: --help (or -h) prints the program's usage,
// options and exit codes on standard output and exits 0; --version prints the product's version and
// exits 0; an option the program does not know, or any other usage error, prints the fault and the usage
// on standard error and exits 2.
//
// A program describes itself once and hands its arguments over first thing in main:
//
//     const ZEN_CLI_PROGRAM s_program{"zen_tool", "zen_tool [--fast] <folder>", "Does the thing.",
//                                     {{"--fast", "", "do it fast"}}, "  0  done\n  1  failed\n"};
//     int main(int argc, char** argv) {
//         if (int code = 0; zen_cli_standard_options(s_program, argc, argv, &code))
//             return code;
//         ...
//         return zen_cli_usage_error(s_program, "needs a folder");   // a wrong command line: exit 2
//     }
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// One option of a program: its word ("--parts"), the value it takes as the help shows it ("" for none)
// and what it does (lines after the first are indented under it).
struct ZEN_CLI_OPTION {
    const char* word;
    const char* value;
    const char* help;
};

struct ZEN_CLI_PROGRAM {
    ZEN_CLI_PROGRAM(const char* name, const char* synopsis, const char* summary,
                    std::initializer_list<ZEN_CLI_OPTION> options, const char* exit_codes);

    std::string name;     // the program's name, as its messages begin
    std::string synopsis; // the usage lines, one per form, without "usage: "
    std::string summary;  // what the program does, a few lines
    // The program's own options; any other word that begins with "-" (other than "-" or a negative
    // number) is a usage error.
    std::vector<ZEN_CLI_OPTION> options;
    std::string exit_codes; // one indented line per exit code
};

// The usage lines: "usage: <synopsis>" with each further form under it.
std::string zen_cli_usage(const ZEN_CLI_PROGRAM& program);
// The whole help text: usage, summary, options (the program's and the standard ones) and exit codes.
std::string zen_cli_help(const ZEN_CLI_PROGRAM& program);
// The version line: "<name> (<product>) <version line>".
std::string zen_cli_version(const ZEN_CLI_PROGRAM& program);

// Answers the standard options among the arguments: true, with *exit_code set, when main should return
// at once (after --help or --version, 0; after an unknown option, 2); false when the program goes on.
bool zen_cli_standard_options(const ZEN_CLI_PROGRAM& program, int argc, const char* const* argv,
                              int* exit_code);
// Prints "<name>: <fault>" and the usage on standard error; returns 2, the exit code of a usage error.
int zen_cli_usage_error(const ZEN_CLI_PROGRAM& program, const std::string& fault);
