// The assembler host: zen_assemble [-debug] <project folder> assembles the project the fitter saved in the
// folder's db folder into a bit image and a listing in the folder's output folder (zen_asm_host.h).
// Exits 0 on success with one line naming what it wrote, 1 when it cannot assemble (with one line
// saying why; nothing is written), 2 for a wrong command line. With -debug the console also shows the
// modules' debug lines (up to level 2).
#include "filecore/fio_json.h"
#include "hosts/zen_asm_host.h"
#include "hosts/zen_cli.h"
#include "msgcore/msg_post.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The debug level -debug shows.
constexpr int DEBUG_PRINT_LEVEL = 2;

const ZEN_CLI_PROGRAM s_program{
    "zen_assemble",
    "zen_assemble [-debug] <project folder>",
    "Assembles the project the fitter saved in <project folder>/db into the bit image\n"
    "<project folder>/output/<revision>.zbits and its listing <revision>.bits.txt.",
    {{"-debug", "", "also print the block modules' debug lines (up to level 2)"}},
    "  0  assembled: one line names the part, the bit count and the files written\n"
    "  1  cannot assemble (never fitted, a stale or foreign fit, an unknown part, a failed run):\n"
    "     one line says why, and nothing is written\n"
    "  2  wrong command line: the usage on standard error"};

} // namespace

int main(int argc, char** argv) {
    if (int code = 0; zen_cli_standard_options(s_program, argc, argv, &code))
        return code;
    const bool debug = argc >= 2 && std::strcmp(argv[1], "-debug") == 0;
    const int folders = argc - 1 - (debug ? 1 : 0);
    if (folders != 1)
        return zen_cli_usage_error(s_program,
                                   folders < 1 ? "no project folder given" : "one project folder only");
    if (debug)
        msg_set_debug_print_level(DEBUG_PRINT_LEVEL);
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(argv[argc - 1]);
    if (!result.ok) {
        std::fprintf(stderr, "zen_assemble: %s; nothing written\n", fio_one_line(result.error).c_str());
        return 1;
    }
    std::printf("zen_assemble: %s: %zu setting groups over %zu arch groups, %llu configuration bits written "
                "to %s and %s\n",
                result.part.c_str(), result.setting_groups, result.arch_groups,
                static_cast<unsigned long long>(result.bits_written), fio_one_line(result.image_path).c_str(),
                fio_one_line(result.listing_path).c_str());
    return 0;
}
