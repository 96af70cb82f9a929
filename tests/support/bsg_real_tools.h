// What the tests that read the block netlist's Verilog with real tools share: finding a tool on the PATH,
// running a command, stub modules made from a netlist's node types, the cell count of yosys' statistics,
// and the record of the checks the tools passed.
#pragma once

#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bsg_real_tools {

namespace fs = std::filesystem;

// The executable of that name on the PATH, or "".
inline std::string find_tool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path == nullptr ? "" : path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return "";
}

// Runs the command (its arguments quoted by the caller), giving its exit status and its output.
inline int run(const std::string& command, std::string& output) {
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string shell_quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// One stub module per node type: every port name its nodes use, as wide as the widest bus of that name,
// with the direction of its first bit seen; every parameter name, so that the defparams find them.
inline std::string stub_modules(BSG_NETLIST& netlist) {
    struct PORT {
        BSG_END_POINT::DIRECTION direction;
        long long width;
    };
    struct TYPE {
        std::vector<std::string> port_order;
        std::map<std::string, PORT> ports;
        std::map<std::string, bool> parameters;
    };
    std::map<std::string, TYPE> types;
    for (BSG_NODE* node : netlist.get_nodes()) {
        TYPE& type = types[node->get_node_type()];
        std::map<std::string, std::pair<long long, long long>> spans;
        for (BSG_PORT* port : node->get_ports()) {
            auto span =
                spans.emplace(port->get_name(), std::make_pair(port->get_bus_index(), port->get_bus_index()));
            span.first->second.first = std::min<long long>(span.first->second.first, port->get_bus_index());
            span.first->second.second = std::max<long long>(span.first->second.second, port->get_bus_index());
            if (type.ports.emplace(port->get_name(), PORT{port->get_direction(), 1}).second)
                type.port_order.push_back(port->get_name());
        }
        for (const auto& span : spans) {
            long long& width = type.ports[span.first].width;
            width = std::max(width, span.second.second - span.second.first + 1);
        }
        for (const auto& parameter : node->get_parameters())
            type.parameters[parameter.first] = true;
    }
    std::string text;
    for (const auto& entry : types) {
        text += "module " + bsg_verilog_identifier(entry.first) + "(";
        const TYPE& type = entry.second;
        for (std::size_t i = 0; i < type.port_order.size(); ++i) {
            const PORT& port = type.ports.at(type.port_order[i]);
            text += i == 0 ? "\n  " : ",\n  ";
            text += BSG_END_POINT::direction_to_str(port.direction);
            if (port.width > 1)
                text += " [" + std::to_string(port.width - 1) + ":0]";
            text += " " + bsg_verilog_identifier(type.port_order[i]) + " ";
        }
        text += ");\n";
        for (const auto& parameter : type.parameters)
            text += "  parameter " + bsg_verilog_identifier(parameter.first) + " = 0;\n";
        text += "endmodule\n";
    }
    return text;
}

inline void write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The cells of the top module in yosys' statistics, those of internal types ("$logic_not" for an
// inverted connection) left out.
inline long long count_cells(const std::string& stat) {
    static const std::regex s_line(R"(^\s+(\S+)\s+(\d+)\s*$)");
    long long cells = 0;
    bool in_cells = false;
    std::stringstream lines(stat);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("Number of cells:") != std::string::npos) {
            in_cells = true;
            continue;
        }
        std::smatch match;
        if (in_cells && std::regex_match(line, match, s_line)) {
            if (match[1].str()[0] != '$')
                cells += std::stoll(match[2].str());
        } else {
            in_cells = false;
        }
    }
    return cells;
}

// The Verilog text without its date line (the comment line the writer dates each text with).
inline std::string undated_verilog(const std::string& text) {
    static const std::regex s_date("\n// Date Created   = \"[^\"\n]*\"\n");
    return std::regex_replace(text, s_date, "\n", std::regex_constants::format_first_only);
}

// The tools' verdict depends on nothing but what they read and which tools read it, so a check they passed
// is not run again for the same inputs: the test binaries read the same Verilog in each of their runs (in
// order, then shuffled twice over). A pass is kept in the process and, where ZEN_REAL_TOOLS_PASSES names a
// folder, as an empty file named by its key there, for the binary's other runs; a failure is never kept.
// The key is an FNV-1a 64 hash of the tools' paths, sizes and change times, of the expected cell count and
// the defparams choice, and of both texts, each field with its length; the Verilog's date line (a comment)
// is left out of it.
class PASSES {
public:
    static std::string key(const std::vector<std::string>& tools, long long cells, bool without_defparams,
                           const std::string& stubs, const std::string& verilog) {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        const auto add = [&hash](const std::string& field) {
            const std::string length = std::to_string(field.size()) + ":";
            for (const std::string* part : {&length, &field})
                for (unsigned char c : *part) {
                    hash ^= c;
                    hash *= 0x100000001b3ull;
                }
        };
        for (const std::string& tool : tools) {
            struct stat info {};
            add(tool);
            if (::stat(tool.c_str(), &info) == 0)
                add(std::to_string(info.st_size) + "/" + std::to_string(info.st_mtim.tv_sec) + "." +
                    std::to_string(info.st_mtim.tv_nsec));
            else
                add("?");
        }
        add(std::to_string(cells));
        add(without_defparams ? "without defparams" : "with defparams");
        add(stubs);
        add(undated_verilog(verilog));
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        return text;
    }

    static bool passed(const std::string& key) {
        if (in_process().count(key) != 0)
            return true;
        const fs::path file = record(key);
        std::error_code error;
        return !file.empty() && fs::is_regular_file(file, error);
    }

    static void keep(const std::string& key) {
        in_process().insert(key);
        const fs::path file = record(key);
        if (file.empty())
            return;
        // Written under a name of this process, then renamed: a record is whole or absent.
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        const fs::path partial = file.string() + "." + std::to_string(::getpid());
        std::ofstream(partial, std::ios::binary).close();
        fs::rename(partial, file, error);
        if (error)
            fs::remove(partial, error);
    }

private:
    static std::set<std::string>& in_process() {
        static std::set<std::string> keys;
        return keys;
    }

    static fs::path record(const std::string& key) {
        const char* folder = std::getenv("ZEN_REAL_TOOLS_PASSES");
        if (folder == nullptr || *folder == '\0')
            return {};
        return fs::path(folder) / (key + ".passed");
    }
};

// Writes the Verilog text and the netlist's stubs into dir and reads them with both tools: iverilog
// (Verilog-2005) must parse them and yosys must count one cell per node. Yosys reads the text without
// its defparam statements when `yosys_without_defparams`: its defparam handling grows with the square of
// the instance count, and the cells are what it counts. "" when both agree, else what went wrong. A check
// the tools passed for the same inputs is not run again (PASSES).
inline std::string check_verilog(BSG_NETLIST& netlist, const std::string& verilog, const fs::path& dir,
                                 const std::string& label, const std::string& iverilog,
                                 const std::string& yosys, bool yosys_without_defparams) {
    const std::string stub_text = stub_modules(netlist);
    const long long nodes = static_cast<long long>(netlist.get_node_map().size());
    const std::string pass_key =
        PASSES::key({iverilog, yosys}, nodes, yosys_without_defparams, stub_text, verilog);
    if (PASSES::passed(pass_key))
        return "";
    const fs::path design = dir / (label + ".v");
    const fs::path stubs = dir / (label + "_stubs.v");
    write_file(design, verilog);
    write_file(stubs, stub_text);

    // iverilog's compiled output goes to a file of the test's own folder: it makes its output executable,
    // which it must never do to a system path.
    const fs::path compiled = dir / (label + ".vvp");
    std::string output;
    if (run(shell_quoted(iverilog) + " -g2005 -o " + shell_quoted(compiled.string()) + " " + shell_quoted(stubs) +
                " " + shell_quoted(design),
            output) != 0)
        return "iverilog does not parse " + design.string() + ": " + output;

    fs::path for_yosys = design;
    if (yosys_without_defparams) {
        for_yosys = dir / (label + "_no_defparams.v");
        std::ofstream out(for_yosys, std::ios::binary);
        std::stringstream lines(verilog);
        std::string line;
        while (std::getline(lines, line))
            if (line.compare(0, 11, "  defparam ") != 0)
                out << line << '\n';
    }
    const fs::path stat = dir / (label + "_stat.txt");
    const std::string script = "read_verilog -lib " + stubs.string() + "; read_verilog " +
                               for_yosys.string() + "; hierarchy -auto-top; tee -q -o " + stat.string() +
                               " stat";
    if (run(shell_quoted(yosys) + " -q -p " + shell_quoted(script), output) != 0)
        return "yosys cannot read " + design.string() + ": " + output;
    std::ifstream in(stat);
    std::stringstream text;
    text << in.rdbuf();
    const long long cells = count_cells(text.str());
    if (cells != nodes)
        return "yosys counts " + std::to_string(cells) + " cells for " + std::to_string(nodes) +
               " nodes: " + text.str();
    PASSES::keep(pass_key);
    return "";
}

} // namespace bsg_real_tools
