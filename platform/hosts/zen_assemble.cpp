// The assembler host: zen_assemble [-debug] <project folder> assembles the project the fitter saved in the
// folder's db folder into a bit image and a listing in the folder's output folder (zen_asm_host.h).
// Exits 0 on success with one line naming what it wrote, 1 when it cannot assemble (with one line
// saying why; nothing is written), 2 for a wrong command line. With -debug the console also shows the
// modules' debug lines (up to level 2).
#include "hosts/zen_asm_host.h"
#include "msgcore/msg_post.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The debug level -debug shows.
constexpr int DEBUG_PRINT_LEVEL = 2;

} // namespace

int main(int argc, char** argv) {
    const bool debug = argc == 3 && std::strcmp(argv[1], "-debug") == 0;
    if (argc != 2 && !debug) {
        std::fprintf(stderr, "usage: zen_assemble [-debug] <project folder>\n");
        return 2;
    }
    if (debug)
        msg_set_debug_print_level(DEBUG_PRINT_LEVEL);
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(argv[argc - 1]);
    if (!result.ok) {
        std::fprintf(stderr, "zen_assemble: %s; nothing written\n", result.error.c_str());
        return 1;
    }
    std::printf("zen_assemble: %s: %zu setting groups over %zu arch groups, %llu configuration bits written "
                "to %s and %s\n",
                result.part.c_str(), result.setting_groups, result.arch_groups,
                static_cast<unsigned long long>(result.bits_written), result.image_path.c_str(),
                result.listing_path.c_str());
    return 0;
}
