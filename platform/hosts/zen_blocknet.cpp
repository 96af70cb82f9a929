// The block-netlist driver: reads a netlist file (or generates a netlist, or imports a fitted project's
// atom netlist, zen_blocknet_project.h) and writes it as Verilog and as JSON.
//
//   zen_blocknet --read <netlist.json> [--verilog <file.v>] [--json <file.json>]
//   zen_blocknet --generate <nodes> <file.json> [--verilog <file.v>]
//   zen_blocknet [--rename-pins] [--flow <block type>]... [--all-flows] [--force-bits]
//                <project folder> [--dump-fcd <uid>...]
//
// Exit status 0 with one summary line; 1 with one line "<file>: <place>: <fault>" when the netlist cannot
// be read or written (nothing is written then); 2 for a wrong command line.
#include "zen_blocknet_gen.h"
#include "zen_blocknet_project.h"

#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"
#include "filecore/fio_json.h"
#include "filecore/fio_output_file.h"
#include "hosts/zen_cli.h"
#include "msgcore/msg_internal_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

const ZEN_CLI_PROGRAM s_program{
    "zen_blocknet",
    "zen_blocknet --read <netlist.json> [--verilog <file.v>] [--json <file.json>]\n"
    "zen_blocknet --generate <nodes> <file.json> [--verilog <file.v>]\n"
    "zen_blocknet [--rename-pins] [--flow <block type>]... [--all-flows] [--force-bits] <project folder>\n"
    "             [--dump-fcd <uid>...]",
    "Reads a block netlist file, or generates a netlist, and writes it as Verilog and as JSON.\n"
    "With a project folder, the block netlist of the project the fitter saved in <project folder>/db,\n"
    "written to <project folder>/output/<revision>.blocks.v and <revision>.blocks.json.",
    {{"--read", "<netlist.json>", "the netlist file to read"},
     {"--generate", "<nodes> <file>", "a generated netlist of that many nodes, written as JSON to <file>"},
     {"--verilog", "<file.v>", "writes the netlist as one structural Verilog module (- for standard output)"},
     {"--json", "<file.json>", "writes the netlist as JSON (- for standard output)"},
     {"--rename-pins", "", "with a project folder: names the pins by their pads' block-connection names"},
     {"--flow", "<block type>",
      "imports the blocks of that type of the block configuration model (repeatable)"},
     {"--all-flows", "", "imports the blocks of every block type of the block configuration model"},
     {"--force-bits", "", "imports the blocks' configuration bits instead of their attributes"},
     {"--dump-fcd", "<uid>...",
      "prints the block-connection ports of the named blocks (the rest of the line)"}},
    "  0  done (one summary line)\n"
    "  1  the netlist could not be read or written (one line naming the file, the place and the fault;\n"
    "     nothing is written), or the project cannot be taken (never fitted, a stale fit): one line\n"
    "     says why, and nothing is written\n"
    "  2  a wrong command line\n"};

// A netlist larger than this is not generated.
constexpr std::int64_t MAX_GENERATED_NODES = 100000000;

struct OPTIONS {
    std::string project;
    ZEN_BLOCKNET_IMPORT_OPTIONS import;
    bool rename_pins = false;
    std::string read;
    std::string generate_json;
    std::int64_t generate_nodes = -1;
    std::string verilog;
    std::string json;
};

// Parses the command line; "" when it is good, else what is wrong.
std::string parse_options(int argc, char** argv, OPTIONS& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= argc || !into.empty())
                return false;
            into = argv[++i];
            return !into.empty();
        };
        if (arg == "--read") {
            if (!value(options.read))
                return "--read takes one netlist file, once";
        } else if (arg == "--verilog") {
            if (!value(options.verilog))
                return "--verilog takes one file, once";
        } else if (arg == "--json") {
            if (!value(options.json))
                return "--json takes one file, once";
        } else if (arg == "--generate") {
            if (options.generate_nodes >= 0 || i + 2 >= argc)
                return "--generate takes a node count and a file, once";
            const std::string count = argv[++i];
            std::size_t used = 0;
            long long nodes = -1;
            try {
                nodes = std::stoll(count, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != count.size() || nodes < 0 || nodes > MAX_GENERATED_NODES)
                return "--generate: the node count must be a number from 0 to " +
                       std::to_string(MAX_GENERATED_NODES);
            options.generate_nodes = nodes;
            options.generate_json = argv[++i];
            if (options.generate_json.empty())
                return "--generate takes a node count and a file, once";
        } else if (arg == "--rename-pins") {
            options.rename_pins = true;
        } else if (arg == "--flow") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return "--flow takes a block type";
            options.import.flows.push_back(argv[++i]);
        } else if (arg == "--all-flows") {
            options.import.all_flows = true;
        } else if (arg == "--force-bits") {
            options.import.force_bits = true;
        } else if (arg == "--dump-fcd") {
            if (i + 1 >= argc || std::string(argv[i + 1]).compare(0, 2, "--") == 0)
                return "--dump-fcd takes one block instance name or more";
            while (i + 1 < argc && std::string(argv[i + 1]).compare(0, 2, "--") != 0)
                options.import.dump_fcd.push_back(argv[++i]);
        } else if (arg.compare(0, 2, "--") != 0 && options.project.empty() && !arg.empty()) {
            options.project = arg;
        } else {
            return "unknown argument \"" + arg + "\"";
        }
    }
    if (!options.project.empty()) {
        if (!options.read.empty() || options.generate_nodes >= 0 || !options.verilog.empty() ||
            !options.json.empty())
            return "a project folder goes with --rename-pins, --flow, --all-flows, --force-bits and "
                   "--dump-fcd only";
        return "";
    }
    if (options.rename_pins || !options.import.flows.empty() || options.import.all_flows ||
        options.import.force_bits || !options.import.dump_fcd.empty())
        return "--rename-pins, --flow, --all-flows, --force-bits and --dump-fcd go with a project folder";
    const bool reads = !options.read.empty();
    const bool generates = options.generate_nodes >= 0;
    if (reads == generates)
        return "give either --read or --generate";
    if (generates && !options.json.empty())
        return "--generate writes its JSON file itself; --json goes with --read";
    if (options.verilog == "-" && (options.json.empty() ? options.generate_json : options.json) == "-")
        return "only one of the files can go to standard output (-)";
    return "";
}

// What the writer cannot take from a netlist that reads well: "" when the netlist can be written, else
// "<place>: <fault>".
std::string check_writable(BSG_NETLIST& netlist) {
    if (netlist.get_design_name().empty())
        return "m_design_name: the design name is empty";
    for (BSG_NODE* node : netlist.get_nodes()) {
        const std::string place = "node \"" + node->get_name() + "\"";
        if (node->get_node_type().empty())
            return place + ": m_type: the node type is empty";
        // Only a connected bus is written bit by bit.
        struct SPAN {
            std::int64_t low, high;
            bool connected;
        };
        std::vector<std::pair<const std::string*, SPAN>> spans;
        for (const BSG_PORT* port : node->get_ports()) {
            SPAN* span = nullptr;
            for (auto& entry : spans)
                if (*entry.first == port->get_name())
                    span = &entry.second;
            if (span == nullptr) {
                spans.push_back({&port->get_name(), {port->get_bus_index(), port->get_bus_index(), false}});
                span = &spans.back().second;
            }
            span->low = std::min<std::int64_t>(span->low, port->get_bus_index());
            span->high = std::max<std::int64_t>(span->high, port->get_bus_index());
            span->connected = span->connected || port->get_connection_type() != BSG_PORT::NO_CONNECT;
        }
        for (const auto& entry : spans)
            if (entry.second.connected && entry.second.high - entry.second.low >= BSG_VERILOG_MAX_BUS_WIDTH)
                return place + ": port \"" + *entry.first + "\": its bus indexes " +
                       std::to_string(entry.second.low) + " to " + std::to_string(entry.second.high) +
                       " span more than " + std::to_string(BSG_VERILOG_MAX_BUS_WIDTH) + " bits";
    }
    return "";
}

// One output file, written whole into its temporary file before any file is put in place.
struct OUTPUT {
    std::string path;
    std::unique_ptr<FIO_OUTPUT_FILE> file;
};

// Whether a path the user named is the process's standard output ("-", /dev/stdout or the file it goes to).
bool is_standard_output(const std::string& path) {
    struct stat named;
    struct stat out;
    return path == "-" || (::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
                           named.st_dev == out.st_dev && named.st_ino == out.st_ino);
}

int fail(const std::string& line) {
    std::fprintf(stderr, "%s\n", fio_one_line(line).c_str());
    return 1;
}

int run_project(const OPTIONS& options) {
    ZEN_BLOCKNET_IMPORT_OPTIONS import = options.import;
    import.rename_pins = options.rename_pins;
    const ZEN_BLOCKNET_PROJECT_RESULT result = zen_blocknet_from_project(options.project, import);
    if (!result.ok)
        return fail("zen_blocknet: " + result.error + "; nothing written");
    std::printf("zen_blocknet: project %s design \"%s\": %zu nodes, %zu nets, %zu pins; wrote %s, %s\n",
                fio_one_line(options.project).c_str(), fio_one_line(result.design).c_str(), result.nodes,
                result.nets, result.pins, fio_one_line(result.verilog_path).c_str(),
                fio_one_line(result.json_path).c_str());
    return 0;
}

int run(const OPTIONS& options) {
    if (!options.project.empty())
        return run_project(options);
    BSG_NETLIST netlist;
    std::string source;
    if (!options.read.empty()) {
        source = options.read;
        std::string fault = bsg_read_netlist_json_file(options.read, netlist);
        if (!fault.empty())
            return fail(fault);
        std::string unwritable = check_writable(netlist);
        if (!unwritable.empty())
            return fail(options.read + ": " + unwritable);
    } else {
        source = "generated";
        zen_generate_blocknet(netlist, options.generate_nodes);
    }

    std::vector<OUTPUT> outputs;
    auto open = [&](const std::string& path) -> FIO_OUTPUT_FILE* {
        outputs.push_back({path, std::make_unique<FIO_OUTPUT_FILE>(path, FIO_OUTPUT_NAME::USER)});
        return outputs.back().file->is_open() ? outputs.back().file.get() : nullptr;
    };
    const std::string json_path = options.json.empty() ? options.generate_json : options.json;
    try {
        if (!json_path.empty()) {
            FIO_OUTPUT_FILE* file = open(json_path);
            if (file == nullptr)
                return fail(json_path + ": cannot be written (" + outputs.back().file->reason() + ")");
            bsg_write_netlist_json(file->stream(), netlist);
        }
        if (!options.verilog.empty()) {
            FIO_OUTPUT_FILE* file = open(options.verilog);
            if (file == nullptr)
                return fail(options.verilog + ": cannot be written (" + outputs.back().file->reason() + ")");
            netlist.write_verilog(file->stream());
        }
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        return fail(outputs.back().path + ": " + msg_format_internal_error(error));
    } catch (const std::exception& error) {
        return fail(outputs.back().path + ": " + error.what());
    }
    std::string written;
    bool to_stdout = false;
    for (OUTPUT& output : outputs) {
        if (!output.file->commit())
            return fail(output.path + ": cannot be written (" + output.file->reason() + ")");
        written += (written.empty() ? "" : ", ") + fio_one_line(output.path);
        to_stdout = to_stdout || is_standard_output(output.path);
    }
    // Standard output holds the file alone when it is one of them; the summary goes to the error stream.
    std::fprintf(to_stdout ? stderr : stdout, "zen_blocknet: %s design \"%s\": %zu nodes, %zu nets, %zu pins%s%s\n",
                fio_one_line(source).c_str(),
                fio_one_line(netlist.get_design_name()).c_str(), netlist.get_node_map().size(),
                netlist.get_net_map().size(), netlist.get_pins().size(), written.empty() ? "" : "; wrote ",
                written.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (int code = 0; zen_cli_standard_options(s_program, argc, argv, &code))
        return code;
    OPTIONS options;
    std::string wrong = parse_options(argc, argv, options);
    if (!wrong.empty())
        return zen_cli_usage_error(s_program, wrong);
    try {
        return run(options);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        return fail("zen_blocknet: " + msg_format_internal_error(error));
    } catch (const std::exception& error) {
        return fail(std::string("zen_blocknet: ") + error.what());
    }
}
