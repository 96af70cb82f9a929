// zen_blocknet_real_tools <project folder> <netlist.v> <work folder> [--all-flows] [--force-bits]: makes the
// fitted project's block netlist again (zen_blocknet_import_project, with the hard-block flows asked for),
// checks that its Verilog is the file's (the date line aside), and reads it with real tools as the
// block-netlist tests do (bsg_real_tools.h): iverilog parses it against stub modules of the netlist's node
// types, and yosys counts one cell per node. Exit 0 with one line when all agree, 77 with a note when a tool
// is not installed, 1 with what went wrong.
#include "bsg_real_tools.h"
#include "zen_blocknet_project.h"

#include <cstdio>

namespace {

int fail(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    ZEN_BLOCKNET_IMPORT_OPTIONS options;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all-flows")
            options.all_flows = true;
        else if (arg == "--force-bits")
            options.force_bits = true;
        else
            argc = 0;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: zen_blocknet_real_tools <project folder> <netlist.v> <work folder> "
                             "[--all-flows] [--force-bits]\n");
        return 2;
    }
    using namespace bsg_real_tools;
    const std::string iverilog = find_tool("iverilog"), yosys = find_tool("yosys");
    if (iverilog.empty() || yosys.empty()) {
        std::printf(
            "skipped: iverilog and yosys are needed (scripts/setup.sh installs them); %s is not on the "
            "PATH\n",
            iverilog.empty() ? "iverilog" : "yosys");
        return 77;
    }
    BSG_NETLIST netlist;
    const std::string error = zen_blocknet_import_project(argv[1], options, netlist);
    if (!error.empty())
        return fail(error);
    std::ostringstream verilog;
    netlist.write_verilog(verilog);
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    if (bsg_real_tools::undated_verilog(written.str()) != bsg_real_tools::undated_verilog(verilog.str()))
        return fail(std::string(argv[2]) + " is not the Verilog of the project's block netlist made again");
    const fs::path dir(argv[3]);
    fs::create_directories(dir);
    // Yosys reads a large netlist without its defparams (see check_verilog).
    const bool large = netlist.get_node_map().size() > 2000;
    const std::string problem =
        check_verilog(netlist, verilog.str(), dir, fs::path(argv[2]).stem().string(), iverilog, yosys, large);
    if (!problem.empty())
        return fail(problem);
    std::printf("iverilog parses %s and yosys counts %zu cells\n", argv[2], netlist.get_node_map().size());
    return 0;
}
