#include "asmcc_bitfield.h"
#include "asmcc_caddy_export.h"
#include "asmcc_netlist_faq.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "primitiveinfo/wys_info.h"
#include "routenet/cdb_re_netlist.h"

#include "ztl_enum_sys.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const auto BT = ASMDB_ARCH_GROUP_BLOCK_TYPE(38);
const int BCM = 2840;
const int SIZED = 2841;
const auto PORT_D = DB_INPUT_PORT_TYPE(5);

class FULL_SHACK : public ASMCC_CADDY_SHACK_BASE {
public:
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}

    ASMCC_ATOM_CADDY* add(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, ASMCC_ATOM_CADDY* caddy) {
        CADDY_MAP*& caddies = m_block_caddy_map[type];
        if (caddies == nullptr)
            caddies = new CADDY_MAP;
        return (*caddies)[index] = caddy;
    }
    const std::vector<CDB_ATOM_NODE*>& purge_list() const { return m_purge_list; }
};

class CADDY_SHACK_TEST : public CONTEXT_TEST {
protected:
    void SetUp() override {
        CONTEXT_TEST::SetUp();
        cga = ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
        WYS_INFO::set_input_port_name(bcm_primitive(), PORT_D, "D");
        ASMCC_ATOM_CADDY::s_netlist_faq = nullptr;
    }
    void TearDown() override {
        ASMCC_ATOM_CADDY::s_netlist_faq = nullptr;
        CONTEXT_TEST::TearDown();
    }
    int bcm_primitive() {
        CDB_ATOM_NETLIST scratch;
        return CDB_ATOM_NETLIST_BUILDER(scratch).add_atom(BCM, "probe")->get_primitive_type();
    }
    ASMDB_BLOCK_SIGNAL_SETTING config(const std::string& port, bool value) {
        ASMDB_BLOCK_SIGNAL_SETTING s;
        s.dest_signal_portname = port;
        s.value = value;
        s.block_type = BT;
        return s;
    }

    CGA_INTERFACE* cga = nullptr;
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder{netlist};
};

TEST_F(CADDY_SHACK_TEST, FullCaddyConsumesItsStreamsLastFirstAndDefersWhilePrewiring) {
    for (bool prewiring : {false, true}) {
        SCOPED_TRACE(prewiring);
        ASMCC_ATOM_CADDY::s_netlist_faq = nullptr;
        ASMCC_NETLIST_FAQ faq(ASMCC_SOURCE_NETLIST_TYPE(0), prewiring, false, false, false);
        FULL_SHACK shack;
        CDB_ATOM_NODE* atom = builder.add_atom(BCM, prewiring ? "b1" : "b0");
        ASMDB_SETTING_STREAMS streams;
        for (ulong32 value : {2u, 1u}) {
            ASMDB_BLOCK_PARAMETER_SETTING p;
            p.param_kind = 1;
            p.setting_id = 50;
            p.value = value;
            streams.get_block_parameter_settings().push_back(p);
        }
        streams.get_block_bit_settings().push_back(ASMDB_BLOCK_BIT_SETTING{3, 1, false});
        streams.get_block_bit_settings().push_back(ASMDB_BLOCK_BIT_SETTING{3, 0, false});
        streams.get_block_signal_settings().push_back(config("d[7]", true));
        streams.get_block_signal_settings().push_back(config("d[7]", false));
        ASMCC_ATOM_CADDY* caddy = shack.add(
            BT, 0, new ASMCC_ATOM_CADDY(16, false, atom, 0, streams, cga, &faq, nullptr, &shack, nullptr));
        EXPECT_EQ(ASMCC_ATOM_CADDY::s_netlist_faq, &faq);
        EXPECT_TRUE(streams.get_block_parameter_settings().empty());
        EXPECT_TRUE(streams.get_block_signal_settings().empty());
        EXPECT_EQ(streams.get_block_bit_settings().size(), 2u) << "the block-level list is only read";
        ZTL_ENUM_BASE value;
        ASSERT_TRUE(cga->get_enum_data(atom, CGA_ENUM_DATA_ENUM(50), &value));
        EXPECT_EQ(value.get_int_value(), 2) << "the last parameter is applied first, the first one last";
        EXPECT_TRUE(caddy->get_bitfield()->get_bit(3));
        EXPECT_EQ(caddy->cached_signal_config_queue_is_empty(), !prewiring);
        if (prewiring) {
            EXPECT_EQ(atom->get_input_term_by_type(PORT_D, 7), nullptr) << "deferred";
            shack.download_cached_signal_config_defaults_from_caddies_to_atoms(nullptr);
            EXPECT_TRUE(caddy->cached_signal_config_queue_is_empty());
        }
        // At once: false (the last) tied the open input (flag 4), then true replaced the caddies' own
        // constant. Deferred: queued last first and applied last queued first, so true came first.
        CDB_ATOM_ITERM* d7 = atom->get_input_term_by_type(PORT_D, 7);
        ASSERT_NE(d7, nullptr);
        EXPECT_EQ(d7->is_vcc(), !prewiring);
        EXPECT_FALSE(d7->test_flags(4));
        // A constant the source netlist placed must agree.
        std::vector<ASMDB_BLOCK_SIGNAL_SETTING> other{config("d[7]", prewiring)};
        EXPECT_INTERNAL_ERROR(
            ASMCC_ATOM_CADDY::apply_signal_config_setting_to_atom(atom, other[0], true, &shack, nullptr),
            "dest_iterm->is_vcc() == signal_setting", TAG);
        // A second set of netlist facts in the same run is refused.
        ASMCC_NETLIST_FAQ other_faq(ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false);
        ASMDB_SETTING_STREAMS empty;
        EXPECT_INTERNAL_ERROR(
            ASMCC_ATOM_CADDY(16, false, atom, 1, empty, cga, &other_faq, nullptr, &shack, nullptr),
            "s_netlist_faq == netlist_faq", TAG);
    }
}

// Two assembly runs in one process: the second run's caddies take its own netlist facts, and the first
// run's bypassed block types are gone.
TEST_F(CADDY_SHACK_TEST, SecondRunStartsWithItsOwnFactsAndNoBypass) {
    CDB_ATOM_NODE* atom = builder.add_atom(BCM, "b");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASM_MODEL::register_netlist_faq(
            new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false));
        FULL_SHACK shack;
        ASMDB_SETTING_STREAMS streams;
        ASMDB_BLOCK_PARAMETER_SETTING p;
        p.block_type = BT;
        p.param_kind = 1;
        p.setting_id = 51;
        p.value = 4 + run;
        streams.get_block_parameter_settings().push_back(p);
        EXPECT_FALSE(ASMCC_ATOM_CADDY::check_block_settings_bypass(BT));
        shack.add(BT, 0,
                  new ASMCC_ATOM_CADDY(8, false, atom, 0, streams, cga, ASM_MODEL::s_netlist_faq, nullptr,
                                       &shack, nullptr));
        EXPECT_EQ(ASMCC_ATOM_CADDY::s_netlist_faq, ASM_MODEL::s_netlist_faq);
        ZTL_ENUM_BASE value;
        ASSERT_TRUE(cga->get_enum_data(atom, CGA_ENUM_DATA_ENUM(51), &value));
        EXPECT_EQ(value.get_int_value(), 4 + run);
        ASMCC_ATOM_CADDY::add_block_to_settings_bypass(BT);
        EXPECT_TRUE(ASMCC_ATOM_CADDY::check_block_settings_bypass(BT));
        ASM_MODEL::unregister_netlist_faq();
        EXPECT_EQ(ASMCC_ATOM_CADDY::s_netlist_faq, nullptr);
    }
}

TEST_F(CADDY_SHACK_TEST, TrellanBitIsWrittenToItsBufferAndTheBlockBuffer) {
    ASMCC_NETLIST_FAQ faq(ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false);
    FULL_SHACK shack;
    ASMDB_BLOCK_INFO info("icd");
    info.add_trellan_data_buffer("tb", 1);
    info.add_trellan_bit(3, ASMDB_TRELLAN_ADDRESS{"tb", 9});
    info.add_trellan_bit(4, ASMDB_TRELLAN_ADDRESS{"missing", 1});
    ASMDB_SETTING_STREAMS streams;
    ASMCC_ATOM_CADDY* caddy = shack.add(BT, 0,
                                        new ASMCC_ATOM_CADDY(16, false, builder.add_atom(BCM, "b"), 0,
                                                             streams, cga, &faq, &info, &shack, nullptr));
    ASSERT_EQ(caddy->get_trellan_data_buffers().size(), 1u);
    std::vector<DB_BIT_SETTING> bits{{3, 1}, {5, 1}};
    caddy->set_bits(bits, false);
    EXPECT_TRUE(bits.empty());
    EXPECT_TRUE(caddy->get_trellan_data_buffers().at("tb")->get_bit(9));
    EXPECT_TRUE(caddy->get_bitfield()->get_bit(3));
    EXPECT_TRUE(caddy->get_bitfield()->get_bit(5));
    std::vector<DB_BIT_SETTING> to_missing{{4, 1}};
    EXPECT_INTERNAL_ERROR(caddy->set_bits(to_missing, false), "Data buffer not found", TAG);
}

TEST_F(CADDY_SHACK_TEST, SignalPortNamesNeedBothBracketsInOrder) {
    CDB_ATOM_NODE* atom = builder.add_atom(BCM, "b");
    const struct {
        const char* port;
        const char* error; // null: found at index 7 (or 0)
        unsigned short index;
    } cases[] = {{"d[7]", nullptr, 7},
                 {"D", nullptr, 0},
                 {"d[7", "end_bracket_pos != -1", 0},
                 {"d]7[", "end_bracket_pos > bracket_pos", 0},
                 {"e[1]", "found_dest_port", 0}};
    for (const auto& c : cases) {
        ASMDB_BLOCK_SIGNAL_SETTING s = config(c.port, true);
        std::string name = c.port;
        unsigned short index = 0;
        bool connected = true;
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(
                ASMCC_ATOM_CADDY::retrieve_iterm_for_signal_data(atom, s, name, index, connected), c.error,
                TAG)
                << c.port;
            continue;
        }
        CDB_ATOM_ITERM* iterm =
            ASMCC_ATOM_CADDY::retrieve_iterm_for_signal_data(atom, s, name, index, connected);
        ASSERT_NE(iterm, nullptr) << c.port;
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(name, c.index == 7 ? "d" : "D");
        EXPECT_FALSE(connected) << "an open input is tied by a configuration setting";
        EXPECT_TRUE(iterm->is_vcc());
    }
}

TEST_F(CADDY_SHACK_TEST, CleanHouseWritesImagesAndOutputsAndDeletesThePurgeList) {
    FULL_SHACK shack;
    auto* old_atoms = new CDB_ATOM_NETLIST;
    auto* old_routing = new CDB_RE_NETLIST;
    CDB_ATOM_NETLIST_BUILDER b(*old_atoms);
    CDB_ATOM_NODE* sized = b.add_atom(SIZED, "sized");
    CDB_ATOM_NODE* bcm = b.add_atom(BCM, "bcm");
    CDB_ATOM_NODE* purged = b.add_atom(1, "purged");
    CDB_ATOM_NODE* left = b.add_atom(1, "left");
    CDB_ATOM_ITERM* fed = b.connect(purged, DB_OUTPUT_PORT_TYPE(9), 0, bcm, DB_INPUT_PORT_TYPE(6), 0);
    CDB_CHIP_DB_ENTRY chip;
    chip.set_atom_netlist(old_atoms);
    chip.set_re_netlist(old_routing);
    ASM_MODEL::register_chip(&chip);

    // 10 bits in 2 bytes: bits 0 and 9 set.
    std::vector<DB_BIT_SETTING> image{{0, 1}, {9, 1}};
    shack.add(BT, 1, new ASMCC_ATOM_CADDY(10, false, sized, 1, image));
    std::vector<DB_BIT_SETTING> none;
    ASMCC_ATOM_CADDY* bcm_caddy = shack.add(BT, 2, new ASMCC_ATOM_CADDY(0, false, bcm, 2, none));
    bcm_caddy->create_registered_oterm_list();
    EXPECT_INTERNAL_ERROR(bcm_caddy->create_registered_oterm_list(), "m_registered_oterm_list == NULL", TAG);
    std::vector<CDB_ATOM_OTERM*> outputs;
    for (int port : {20, 21, 22}) {
        outputs.push_back(bcm->add_output_term(DB_OUTPUT_PORT_TYPE(port), 0));
        bcm_caddy->add_oterm_to_registered_list(outputs.back());
    }
    shack.push_atom_on_purge_list(purged);
    shack.clean_house();

    CDB_ATOM_NETLIST* new_atoms = chip.get_atom_netlist();
    ASSERT_NE(new_atoms, old_atoms);
    EXPECT_EQ(std::vector<CDB_ATOM_NODE*>(new_atoms->begin_node_list(), new_atoms->end_node_list()),
              (std::vector<CDB_ATOM_NODE*>{sized, bcm}));
    EXPECT_EQ(CDB_ATOM_NODE::get_netlist(), new_atoms);
    long32 size = 0;
    ASSERT_TRUE(cga->get_uint_vec_size(sized, CGA_UINT_VEC_DATA_ENUM(3), &size));
    EXPECT_EQ(size, 2);
    ulong32 word = 0;
    ASSERT_TRUE(cga->get_uint_vec_data(sized, CGA_UINT_VEC_DATA_ENUM(3), 0, &word));
    EXPECT_EQ(word, 3u) << "(bit size + 3) / 4";
    ASSERT_TRUE(cga->get_uint_vec_data(sized, CGA_UINT_VEC_DATA_ENUM(3), 1, &word));
    EXPECT_EQ(word, 0x0201u);
    bool by_bits = true;
    ASSERT_TRUE(cga->get_bool_data(bcm, CGA_BOOL_DATA_ENUM(493), &by_bits));
    EXPECT_FALSE(by_bits);
    ASSERT_TRUE(cga->get_oterm_vec_size(bcm, CGA_OTERM_VEC_REGOUT_OTERMS, &size));
    ASSERT_EQ(size, 3);
    for (unsigned i = 0; i < 3; ++i) {
        CDB_ATOM_OTERM* oterm = nullptr;
        ASSERT_TRUE(cga->get_oterm_vec_data(bcm, CGA_OTERM_VEC_REGOUT_OTERMS, i, &oterm));
        EXPECT_EQ(oterm, outputs[2 - i]) << "written reversed";
    }
    EXPECT_TRUE(bcm_caddy->get_registered_oterm_list()->empty());
    EXPECT_TRUE(shack.purge_list().empty());
    EXPECT_FALSE(fed->is_connected()) << "the purged atom is deleted with its terms";

    ASM_MODEL::register_chip(nullptr);
    CDB_ATOM_NODE::set_netlist(nullptr);
    delete left; // left the netlist without being deleted; the chip entry deletes the new netlists
}

TEST_F(CADDY_SHACK_TEST, LookUpsNameWhatIsMissing) {
    FULL_SHACK shack;
    std::vector<DB_BIT_SETTING> none;
    CDB_ATOM_NODE* atom = builder.add_atom(BCM, "b");
    builder.set_location(atom, 700);
    shack.add(BT, 4, new ASMCC_ATOM_CADDY(8, false, atom, 4, none));
    const std::string bt = "BLOCK_TYPE_38";
    EXPECT_INTERNAL_ERROR(shack.get_bitfield(BT, 5), "Block not found: " + bt + ", Index: 5", TAG);
    EXPECT_INTERNAL_ERROR(shack.get_bitfield(ASMDB_ARCH_GROUP_BLOCK_TYPE(41), 5),
                          "Block type not found: BLOCK_MAC", TAG);
    std::vector<DB_BIT_SETTING> bits{{1, 1}};
    EXPECT_INTERNAL_ERROR(shack.set_bits(BT, 5, bits, false, false), "Block not found: " + bt, TAG);
    EXPECT_EQ(shack.get_index_for_gid(BT, 700), 4u);
    EXPECT_EQ(shack.get_index_for_gid(BT, 701), 0xFFFFFFFFu);
    EXPECT_EQ(shack.get_index_for_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE(41), 700), 0xFFFFFFFFu);
    const std::string name = "x";
    EXPECT_EQ(shack.get_index_for_name(ASMDB_ARCH_GROUP_BLOCK_TYPE(41), &name), 0xFFFFFFFFu);
    EXPECT_EQ(shack.get_target_atom_by_gid(700), atom);
    EXPECT_EQ(shack.get_target_atom_by_gid(BT, 701), nullptr);
    std::vector<ulong32> indexes;
    shack.get_all_valid_indexes_for_block_type(BT, indexes);
    EXPECT_EQ(indexes, std::vector<ulong32>{4});
    EXPECT_INTERNAL_ERROR(shack.get_all_valid_indexes_for_block_type(BT, indexes), "index_list.empty()", TAG);
    EXPECT_INTERNAL_ERROR(shack.find_exporting_caddy(atom), "found_caddy != NULL", TAG);
    EXPECT_INTERNAL_ERROR(shack.register_exporting_caddy(builder.add_atom(1, "lc"), nullptr),
                          "atom->is_bcm()", TAG);
}

} // namespace
