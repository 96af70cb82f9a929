// The assembler host: zen_assemble <project folder> assembles the project the fitter saved in the
// folder's db folder into a bit image and a listing in the folder's output folder (zen_asm_host.h).
// Exits 0 on success with one line naming what it wrote, 1 when it cannot assemble (with one line
// saying why; nothing is written), 2 for a wrong command line.
#include "hosts/zen_asm_host.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zen_assemble <project folder>\n");
        return 2;
    }
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(argv[1]);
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
