// The Sundra V DLL source found by name along the routing, on the sample's device: the placer routes each
// DLL to the delay-control inputs through the die's named routing elements, and the walk reads which of
// the block's two DLL inputs the connection enters.
#include "zen_test.h"

#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmio_dqs_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_re_netlist.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace {

using JSON = nlohmann::json;

class PROBE : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
};

class SundraDllWalkTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        // Both DLLs; a DQS delay chain in each DQS block and a leveling chain on each side, placed by the
        // project.
        JSON p = {{"format", 1},
                  {"revision", "t"},
                  {"chip", {{"name", "t"}, {"family", "Sundra V"}, {"device", "SU10F256C7"}}},
                  {"atoms", JSON::array()},
                  {"connections", JSON::array()}};
        struct ATOM {
            int id;
            const char* type;
            const char* name;
            int gid, element;
        };
        for (const ATOM& a : {ATOM{1, "CDB_ATOM_SUNDRAV_DLL", "dll0", 1340, 625},
                              ATOM{2, "CDB_ATOM_SUNDRAV_DLL", "dll1", 1341, 625},
                              ATOM{3, "CDB_ATOM_DQS_DELAY_CHAIN", "chain0", 1310, 627},
                              ATOM{4, "CDB_ATOM_DQS_DELAY_CHAIN", "chain1", 1311, 627},
                              ATOM{5, "CDB_ATOM_LEVELING_DELAY_CHAIN", "lev0", 1330, 743},
                              ATOM{6, "CDB_ATOM_LEVELING_DELAY_CHAIN", "lev1", 1331, 743}})
            p["atoms"].push_back({{"id", a.id},
                                  {"type", a.type},
                                  {"name", a.name},
                                  {"hpath", std::string("top|") + a.name},
                                  {"location", a.gid},
                                  {"element", a.element}});
        // What the strobe groups read of a delay chain, which has no default.
        for (int chain : {2, 3})
            p["atoms"][chain]["settings"] = {{"bool", {{"490", false}, {"492", false}}},
                                             {"enum", {{"209", 1}}}};
        // (DLL, sink, input): the last one has no path on the die and is wired straight.
        for (const auto& c :
             {std::make_tuple(1, 3, 74), std::make_tuple(1, 4, 74), std::make_tuple(2, 5, 269),
              std::make_tuple(2, 6, 269), std::make_tuple(2, 3, 269)})
            p["connections"].push_back(
                {{"from", {std::get<0>(c), 251, 0}}, {"to", {std::get<1>(c), std::get<2>(c), 0}}});
        m_folder = std::filesystem::temp_directory_path() /
                   (std::string("sundra_dll_walk_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        std::string error;
        m_project = cmp_open_project_text(p.dump(), "", m_folder.string(), &error);
        ASSERT_NE(m_project, nullptr) << error;
        ASSERT_TRUE(DMGR_UTILITY::create_device(m_project->get_assigned_part()));
        ASSERT_TRUE(fmain_start(m_project->get_facade()));
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        m_proxy = std::make_unique<ASM_DDB_PROXY>(device->get_basic_info(), device->get_die_info(),
                                                  device->get_pad_info(), device->get_pkg_info(),
                                                  DEV_SPEED_ENUM(7));
        ASM_MODEL::register_ddb_proxy(m_proxy.get());
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(8));
        m_group = std::make_unique<ASMDB_ARCH_GROUP_BASE>(ASMDB_ARCH_GROUP_TYPE(345),
                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE(52), -1);
        m_probe = std::make_unique<PROBE>(m_group.get());
    }
    void TearDown() override {
        m_probe.reset();
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
        m_proxy.reset();
        m_project.reset();
        DMGR_UTILITY::destroy_device();
        std::filesystem::remove_all(m_folder);
        STANDIN_TEST::TearDown();
    }
    CDB_ATOM_NODE* atom(const char* name) const {
        return m_project->get_atom_netlist()->find_node_by_name(name);
    }
    unsigned walk(const char* dll, const char* sink, int input) const {
        return m_probe->get_sundrav_dll_source(atom(dll), atom(sink), DB_INPUT_PORT_TYPE(input));
    }

    std::filesystem::path m_folder;
    std::unique_ptr<CMP_PROJECT> m_project;
    std::unique_ptr<ASM_DDB_PROXY> m_proxy;
    std::unique_ptr<ASMDB_ARCH_GROUP_BASE> m_group;
    std::unique_ptr<PROBE> m_probe;
};

TEST_F(SundraDllWalkTest, TheNameOfTheDllInputTheConnectionEntersGivesTheChoice) {
    struct CASE {
        const char* dll;
        const char* sink;
        int input;
        unsigned expected;
    };
    // Each DLL enters its own side's blocks through their first DLL input and the other side's through the
    // second: "CTL_DLL1" / "CTL_DLL2" on the DQS delay-chain paths, "DELAY_CTRL_IN_1" / "_2" on the
    // leveling groups.
    for (const CASE& c : {CASE{"dll0", "chain0", 74, 0}, CASE{"dll0", "chain1", 74, 1},
                          CASE{"dll1", "lev1", 269, 0}, CASE{"dll1", "lev0", 269, 1}}) {
        SCOPED_TRACE(std::string(c.dll) + " -> " + c.sink);
        EXPECT_EQ(walk(c.dll, c.sink, c.input), c.expected);
    }
}

TEST_F(SundraDllWalkTest, TheWalkRefusesADirectWireANamedElementOfAnotherTypeAndASourceThatIsNoDll) {
    // Wired straight: the first node upstream is the DLL's own.
    EXPECT_INTERNAL_ERROR(walk("dll1", "chain0", 269), "found", "ASMIO");
    EXPECT_INTERNAL_ERROR(
        walk("chain1", "chain0", 74),
        "(source_dll != NULL) && (source_dll->is_dll() || source_dll->is_dll_offset_ctrl())", "ASMIO");
    // The named element of chain1's path replaced by one of another routing type at the same place.
    CDB_RE_OBJECT* line_input = atom("chain1")
                                    ->get_input_term_by_type(DB_INPUT_PORT_TYPE(74), 0)
                                    ->get_equivalent_re_iterm()
                                    ->get_source()
                                    ->get_my_node()
                                    ->get_single_iterm();
    CDB_RE_NODE* named = line_input->get_source()->get_my_node();
    auto* other = new CDB_RE_NODE(CDB_RE_TYPE(664), named->get_global_id());
    m_project->get_chip_entry()->get_re_netlist()->add_node(other);
    auto* other_input = new CDB_RE_ITERM_IMPL(other, DB_DATA_IN);
    other->set_input_term(other_input, 0);
    other_input->set_source(named->get_single_iterm()->get_source());
    line_input->set_source(other->add_output_term(DB_DATA_OUT));
    EXPECT_INTERNAL_ERROR(walk("dll0", "chain1", 74),
                          "re_type == CDB_RE_LEVELING_DELAY_CHAIN_GROUP_RE_ENUM || re_type == "
                          "CDB_RE_DQS_DELAY_CHAIN_PATH_RE_ENUM",
                          "ASMIO");
}

} // namespace
