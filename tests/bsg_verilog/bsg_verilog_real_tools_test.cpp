// The Verilog the writer produces, read by real Verilog tools: every example netlist and a generated one
// of 1e5 nodes parse with iverilog (Verilog-2005) against stub modules made from the node types and
// their ports, and yosys counts one cell per node. Skipped, with a note, where a tool is not installed.
#include "zen_blocknet_gen.h"

#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"

#include "bsg_real_tools.h"
#include "zen_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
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

} // namespace
