// The Verilog the writer produces, read by real Verilog tools: every example netlist and a generated one
// of 1e5 nodes parse with iverilog (Verilog-2005) against stub modules made from the node types and
// their ports, and yosys counts one cell per node. Skipped, with a note, where a tool is not installed.
// The record of the checks the tools passed is tested with stand-in tools that count their runs.
#include "zen_blocknet_gen.h"

#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"

#include "bsg_real_tools.h"
#include "zen_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace bsg_real_tools;

class BsgVerilogRealTools : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_iverilog = find_tool("iverilog");
        m_yosys = find_tool("yosys");
        if (m_iverilog.empty() || m_yosys.empty())
            GTEST_SKIP() << "iverilog and yosys are needed (scripts/setup.sh installs them); "
                         << (m_iverilog.empty() ? "iverilog" : "yosys") << " is not on the PATH";
        m_dir = fs::temp_directory_path() / ("bsg_real_tools_" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        ASSERT_EQ(::stat("/dev/null", &m_dev_null), 0);
    }

    void TearDown() override {
        if (!m_dir.empty())
            fs::remove_all(m_dir);
        // The tools write inside the test's folder only: the system's null device keeps its kind and mode.
        struct stat after;
        if (!m_dir.empty() && ::stat("/dev/null", &after) == 0) {
            EXPECT_TRUE(S_ISCHR(after.st_mode));
            EXPECT_EQ(after.st_mode, m_dev_null.st_mode);
        }
        STANDIN_TEST::TearDown();
    }

    // Writes the netlist's Verilog and stubs and reads them with both tools (check_verilog).
    void check_with_tools(BSG_NETLIST& netlist, const std::string& label, bool yosys_without_defparams) {
        SCOPED_TRACE(label);
        std::ostringstream verilog;
        netlist.write_verilog(verilog);
        EXPECT_EQ(
            check_verilog(netlist, verilog.str(), m_dir, label, m_iverilog, m_yosys, yosys_without_defparams),
            "");
    }

    std::string m_iverilog, m_yosys;
    fs::path m_dir;
    struct stat m_dev_null {};
};

TEST_F(BsgVerilogRealTools, EveryExampleParsesAndCountsItsNodes) {
    const fs::path examples = fs::path(ZEN_SOURCE_DIR) / "examples" / "blocknet";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".json")
            continue;
        BSG_NETLIST netlist;
        ASSERT_EQ(bsg_read_netlist_json_file(entry.path().string(), netlist), "");
        check_with_tools(netlist, entry.path().stem().string(), false);
        ++files;
    }
    EXPECT_GE(files, 2);
}

TEST_F(BsgVerilogRealTools, GeneratedNetlistParsesAndCountsItsNodes) {
    // Small enough for yosys to read with its defparams, then the size of the acceptance run.
    BSG_NETLIST small;
    zen_generate_blocknet(small, 2000);
    check_with_tools(small, "generated_2000", false);
    BSG_NETLIST large;
    zen_generate_blocknet(large, 100000);
    check_with_tools(large, "generated_100000", true);
}

// Stand-in tools in a folder of the case's own: each counts its runs in <name>.runs and exits with the
// status it was made with; the yosys stand-in writes statistics of the cell count it was made with. The
// records of passed checks go to a folder of the case's own too.
class RealToolsPasses : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        // A folder per case and round: the tools' paths are part of a record's key.
        static int s_round = 0;
        m_dir = fs::temp_directory_path() /
                ("bsg_real_tools_passes_" + std::to_string(getpid()) + "_" + std::to_string(++s_round));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const char* records = std::getenv("ZEN_REAL_TOOLS_PASSES");
        m_had_records = records != nullptr;
        if (m_had_records)
            m_saved_records = records;
        ::setenv("ZEN_REAL_TOOLS_PASSES", (m_dir / "records").c_str(), 1);
        zen_generate_blocknet(m_netlist, 30);
        std::ostringstream verilog;
        m_netlist.write_verilog(verilog);
        m_verilog = verilog.str();
    }

    void TearDown() override {
        if (m_had_records)
            ::setenv("ZEN_REAL_TOOLS_PASSES", m_saved_records.c_str(), 1);
        else
            ::unsetenv("ZEN_REAL_TOOLS_PASSES");
        fs::remove_all(m_dir);
        STANDIN_TEST::TearDown();
    }

    std::string tool(const std::string& name, int status, long long cells = 0) {
        const fs::path path = m_dir / name;
        std::ofstream out(path, std::ios::binary);
        out << "#!/bin/sh\necho run >> '" << (m_dir / (name + ".runs")).string() << "'\n";
        if (cells > 0)
            out << "stat=$(printf '%s' \"$3\" | sed -n 's/.* tee -q -o \\(.*\\) stat$/\\1/p')\n"
                << "printf '   Number of cells: %s\\n     node %s\\n' " << cells << " " << cells
                << " > \"$stat\"\n";
        out << "exit " << status << "\n";
        out.close();
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }

    int runs(const std::string& name) {
        std::ifstream in(m_dir / (name + ".runs"));
        int count = 0;
        for (std::string line; std::getline(in, line);)
            ++count;
        return count;
    }

    std::string check(const std::string& verilog, const std::string& iverilog, const std::string& yosys) {
        const fs::path work = m_dir / "work";
        fs::create_directories(work);
        return check_verilog(m_netlist, verilog, work, "design", iverilog, yosys, false);
    }

    long long nodes() { return static_cast<long long>(m_netlist.get_node_map().size()); }

    fs::path m_dir;
    bool m_had_records = false;
    std::string m_saved_records;
    BSG_NETLIST m_netlist;
    std::string m_verilog;
};

TEST_F(RealToolsPasses, APassIsNotRunAgainButAChangedTextOrAFailureIs) {
    const std::string iverilog = tool("iverilog", 0), yosys = tool("yosys", 0, nodes());
    EXPECT_EQ(check(m_verilog, iverilog, yosys), "");
    EXPECT_EQ(check(m_verilog, iverilog, yosys), "");
    EXPECT_EQ(runs("iverilog"), 1);
    EXPECT_EQ(runs("yosys"), 1);

    // The same text dated another day is the same design.
    const std::string::size_type date = m_verilog.find("// Date Created   = \"");
    ASSERT_NE(date, std::string::npos);
    std::string redated = m_verilog;
    redated.replace(date, redated.find('\n', date) - date, "// Date Created   = \"01/01/1999 00:00:00\"");
    ASSERT_NE(redated, m_verilog);
    EXPECT_EQ(check(redated, iverilog, yosys), "");
    EXPECT_EQ(runs("iverilog"), 1);

    // Another text is checked again.
    EXPECT_EQ(check(m_verilog + "// changed\n", iverilog, yosys), "");
    EXPECT_EQ(runs("iverilog"), 2);

    // A failure is never kept: each check runs the tools again and fails again.
    const std::string failing = tool("iverilog_failing", 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(check(m_verilog, failing, yosys).find("iverilog does not parse"), std::string::npos);
    EXPECT_EQ(runs("iverilog_failing"), 2);

    // So is a cell count that disagrees with the nodes.
    const std::string miscounting = tool("yosys_miscounting", 0, nodes() + 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(check(m_verilog, iverilog, miscounting).find("yosys counts"), std::string::npos);
    EXPECT_EQ(runs("yosys_miscounting"), 2);
}

TEST_F(RealToolsPasses, ARecordOfTheFolderStandsForAPassOfAnotherProcessAndAChangedToolIsRunAgain) {
    const std::string iverilog = tool("iverilog", 0), yosys = tool("yosys", 0, nodes());
    const std::string key =
        PASSES::key({iverilog, yosys}, nodes(), false, stub_modules(m_netlist), m_verilog);
    fs::create_directories(m_dir / "records");
    std::ofstream(m_dir / "records" / (key + ".passed")).close();
    EXPECT_EQ(check(m_verilog, iverilog, yosys), "");
    EXPECT_EQ(runs("iverilog"), 0);

    // A tool made again (another size or change time) does not match the record.
    tool("yosys", 0, nodes() * 10);
    EXPECT_NE(check(m_verilog, iverilog, yosys).find("yosys counts"), std::string::npos);
    EXPECT_EQ(runs("iverilog"), 1);

    // A pass leaves one whole record and nothing half written.
    const fs::path records = m_dir / "records";
    fs::remove_all(records);
    tool("yosys", 0, nodes());
    EXPECT_EQ(check(m_verilog, iverilog, yosys), "");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(records))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].size(), 16u + std::string(".passed").size());
}

} // namespace
