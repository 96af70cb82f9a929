// The assembler host in the structured-ASIC mode: its caddy shack over a netlist of the test's own, and a
// whole assembly of a fitted project on the Fixara part, twice in one process.
#include "zen_test.h"

#include "asm_host_files.h"

#include "asmcc_bitfield.h"
#include "asmcc_caddy_export.h"
#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicectl/dmgr_utility.h"
#include "hosts/zen_asm_caddy_shack.h"
#include "hosts/zen_asm_host.h"
#include "imagebits/pgmio_bitfield.h"
#include "routenet/cdb_re_netlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int BCM = 2840;
const int SIZED = 2841;
const auto MEM = ASMDB_ARCH_GROUP_BLOCK_TYPE(39);
const auto MAC = ASMDB_ARCH_GROUP_BLOCK_TYPE(41);
const auto BLOCK_IMAGE = CGA_UINT_VEC_DATA_ENUM(3);

std::vector<ulong32> image_words(CGA_INTERFACE* cga, const CDB_ATOM_NODE* atom) {
    long32 size = 0;
    std::vector<ulong32> words;
    if (!cga->get_uint_vec_size(atom, BLOCK_IMAGE, &size))
        return words;
    for (long32 i = 0; i < size; ++i) {
        ulong32 word = 0;
        EXPECT_TRUE(cga->get_uint_vec_data(atom, BLOCK_IMAGE, static_cast<unsigned>(i), &word));
        words.push_back(word);
    }
    return words;
}

class HostShackTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        cga = ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(45));
    }
    void TearDown() override {
        ASM_MODEL::register_chip(nullptr);
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_caddy_shack(nullptr);
        ASM_MODEL::s_atom_block_type = BLOCK_NO_TYPE;
        ASM_MODEL::s_atom_asm_index = -1;
        CDB_ATOM_NODE::set_netlist(nullptr);
        STANDIN_TEST::TearDown();
    }
    // What the host preprocessor gives the shack for an atom on a block (index -1: on none).
    void process(ZEN_ASM_CADDY_SHACK& shack, CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                 long32 index) {
        ASM_MODEL::s_atom_block_type = index < 0 ? BLOCK_NO_TYPE : type;
        ASM_MODEL::s_atom_asm_index = index;
        ASMDB_SETTING_STREAMS streams;
        shack.process_atom(atom, streams);
    }

    CGA_INTERFACE* cga = nullptr;
};

// The block atoms become the caddies' targets and the rest goes on the purge list: after the clean-up the
// chip entry's netlist holds the block atoms alone, in block order, a 10-bit sized image reads {3, word},
// the registered outputs are written last first, and the purged atoms are deleted with their terms.
TEST_F(HostShackTest, BlockAtomsAreTargetsTheRestIsPurgedAndTheCleanUpWritesTheImages) {
    auto* atoms = new CDB_ATOM_NETLIST;
    CDB_ATOM_NETLIST_BUILDER b(*atoms);
    CDB_ATOM_NODE* mac = b.add_atom(BCM, "mac");
    CDB_ATOM_NODE* glue = b.add_atom(2, "glue");
    CDB_ATOM_NODE* mem = b.add_atom(SIZED, "mem");
    CDB_ATOM_NODE* loose = b.add_atom(BCM, "loose");
    b.set_location(mac, 3100, 262);
    b.set_location(glue, 77, 7);
    b.set_location(mem, 3001, 260);
    CDB_ATOM_ITERM* fed = b.connect(glue, DB_OUTPUT_PORT_TYPE(9), 0, mac, DB_INPUT_PORT_TYPE(6), 0);
    CDB_CHIP_DB_ENTRY chip;
    chip.set_atom_netlist(atoms);
    chip.set_re_netlist(new CDB_RE_NETLIST);
    ASM_MODEL::register_chip(&chip);
    ASSERT_TRUE(cga->init_oterm_vec(mac, CGA_OTERM_VEC_REGOUT_OTERMS, 0)); // mac has registered outputs

    ZEN_ASM_CADDY_SHACK shack({{MEM, 10}, {MAC, 4}});
    EXPECT_EQ(ASM_MODEL::s_caddy_shack, &shack);
    process(shack, mac, MAC, 0);
    process(shack, glue, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), 5); // a block type without caddies
    process(shack, mem, MEM, 1);
    process(shack, loose, MEM, -1); // on no block
    const auto caddies = shack.get_caddies();
    ASSERT_EQ(caddies.size(), 2u);
    EXPECT_EQ(caddies[0].first, MEM);
    EXPECT_EQ(caddies[0].second->get_target_atom(), mem);
    EXPECT_EQ(caddies[1].second->get_target_atom(), mac);
    EXPECT_EQ(shack.get_index_for_gid(MAC, 3100), 0u);
    CDB_ATOM_NODE* second = b.add_atom(BCM, "second");
    EXPECT_INTERNAL_ERROR(process(shack, second, MAC, 0),
                          "two block-configuration atoms on block 0 of block type 41", "ZASM");
    shack.push_atom_on_purge_list(second);

    std::vector<DB_BIT_SETTING> bits{{0, 1}, {9, 1}};
    shack.set_bits(MEM, 1, bits, false, false);
    std::vector<CDB_ATOM_OTERM*> outputs;
    for (int port : {20, 21, 22}) {
        CDB_ATOM_OTERM* oterm = mac->add_output_term(DB_OUTPUT_PORT_TYPE(port), 0);
        oterm->set_registered(true);
        outputs.push_back(oterm);
        shack.add_oterm_to_registered_list(mac, oterm, DB_OUTPUT_PORT_TYPE(port), DB_OUTPUT_PORT_TYPE(port),
                                           0);
    }
    shack.clean_house();

    EXPECT_EQ(std::vector<CDB_ATOM_NODE*>(chip.get_atom_netlist()->begin_node_list(),
                                          chip.get_atom_netlist()->end_node_list()),
              (std::vector<CDB_ATOM_NODE*>{mem, mac}));
    EXPECT_EQ(image_words(cga, mem), (std::vector<ulong32>{3, 0x0201}));
    EXPECT_EQ(image_words(cga, mac), (std::vector<ulong32>{0}));
    long32 size = 0;
    ASSERT_TRUE(cga->get_oterm_vec_size(mac, CGA_OTERM_VEC_REGOUT_OTERMS, &size));
    ASSERT_EQ(size, 3);
    for (unsigned i = 0; i < 3; ++i) {
        CDB_ATOM_OTERM* oterm = nullptr;
        ASSERT_TRUE(cga->get_oterm_vec_data(mac, CGA_OTERM_VEC_REGOUT_OTERMS, i, &oterm));
        EXPECT_EQ(oterm, outputs[2 - i]);
    }
    EXPECT_FALSE(fed->is_connected()) << "the purged driver is deleted with its output";

    // The image the bit image takes: block bit b of block i at base + i x bits-per-index + b of the
    // block type's widest group.
    const std::vector<ASMDB_ARCH_GROUP_RECORD> groups{
        {ASMDB_ARCH_GROUP_TYPE(2754), MEM, 0, 100, 4, false, "", {}},
        {ASMDB_ARCH_GROUP_TYPE(2754), MEM, 1, 200, 10, false, "", {}}};
    EXPECT_EQ(zen_asm_block_image_bits(*caddies[0].second, MEM, groups),
              (std::vector<DB_BIT_SETTING>{{210, 1}, {219, 1}}));
}

const char* const PART = "FX10F256C6";

// A polarity group per block type of the part's memory and DSP blocks: memory enables at 0 + 2 x block +
// polarity, DSP clears at 8 + 2 x block + polarity.
const char* const ASMDB = R"({
  "arch_groups": [
    {"family": 45, "type": 2754, "block_type": 39, "index": 0, "base": 0, "bits_per_index": 2},
    {"family": 45, "type": 2754, "block_type": 41, "index": 1, "base": 8, "bits_per_index": 2}
  ],
  "spaces": [{"family": 45, "name": "cram", "bits": 64}],
  "element_blocks": [{"family": 45, "element": 260, "block_type": 39}, {"family": 45, "element": 262, "block_type": 41}],
  "dirt": [{"family": 45, "node": {"type": 50, "children": [
    {"type": 54, "children": [{"type": 51, "string": "CDB_ATOM_BLOCK_CONFIGURATION"}, {"type": 52, "string": "DB_ENA"},
                              {"type": 53, "integers": [0]}]},
    {"type": 54, "children": [{"type": 51, "string": "CDB_ATOM_BLOCK_CONFIGURATION"}, {"type": 52, "string": "DB_CLRN"},
                              {"type": 53, "integers": [0]}]}]}}]
})";

// An inverted enable on memory block 0, a grounded enable on memory block 2, a plain clear on DSP block 1;
// the pins and the logic cell are no blocks of the structured ASIC.
const char* const FITTED =
    R"({"format": 1, "revision": "fx", "chip": {"name": "fx", "family": "Fixara", "device": "FX10F256C6"},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "en", "pin": "input", "location": 1000, "element": 163},
    {"id": 2, "type": "CDB_ATOM_PIN", "name": "rst_n", "pin": "input", "location": 1001, "element": 163},
    {"id": 10, "type": "CDB_ATOM_BLOCK_CONFIGURATION", "name": "mem0", "location": 3000, "element": 260},
    {"id": 11, "type": "CDB_ATOM_BLOCK_CONFIGURATION", "name": "mem2", "location": 3002, "element": 260},
    {"id": 12, "type": "CDB_ATOM_BLOCK_CONFIGURATION", "name": "mac1", "location": 3101, "element": 262},
    {"id": 20, "type": "CDB_ATOM_LCELL_COMB", "name": "glue"}
  ],
  "connections": [
    {"from": [1, "DB_DATA_OUT", 0], "to": [10, "DB_ENA", 0], "inverted": true},
    {"const": "gnd", "to": [11, "DB_ENA", 0]},
    {"from": [2, "DB_DATA_OUT", 0], "to": [12, "DB_CLRN", 0]},
    {"from": [12, "DB_DATA_OUT", 0], "to": [20, "DB_DATAA", 0]}
  ]
})";

class FixaraHostTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_root = asm_host_test::scratch_folder("asm_host_fixara_");
        asm_host_test::write_file(m_root / "asmdb" / "core.json", ASMDB);
        asm_host_test::write_file(m_root / "fx" / "db" / "project.json", FITTED);
        m_options.asmdb_folder = (m_root / "asmdb").string();
        m_options.use_default_modules = false;
    }
    void TearDown() override {
        fs::remove_all(m_root);
        STANDIN_TEST::TearDown();
    }

    fs::path m_root;
    ZEN_ASM_HOST_OPTIONS m_options;
};

TEST_F(FixaraHostTest, TheBlocksImagesReachTheBitImageAndASecondRunWritesTheSameBytes) {
    const std::string folder = (m_root / "fx").string();
    const ZEN_ASM_HOST_RESULT first = zen_asm_host_assemble(folder, m_options);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.part, PART);
    EXPECT_EQ(first.setting_groups, 2u);
    EXPECT_EQ(first.bits_written, 3u);
    EXPECT_FALSE(ASM_MODEL::s_is_fixara_mode);
    EXPECT_EQ(ASM_MODEL::s_caddy_shack, nullptr);
    EXPECT_EQ(ASM_MODEL::s_chip, nullptr);
    EXPECT_EQ(ASMCC_ATOM_CADDY::s_netlist_faq, nullptr);
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);

    // The groups' selections are block-level bits: the setting is the bit of the block.
    const std::string listing = asm_host_test::read_file(first.listing_path);
    EXPECT_EQ(listing, "ZENLIST 1\n"
                       "part FX10F256C6\n"
                       "block_type index setting value address\n"
                       "39 0 1 1 1\n"
                       "39 2 1 1 1\n"
                       "41 1 0 1 0\n");
    std::string error;
    std::unique_ptr<PGMIO_BITFIELD> image = pgmio_read_bitfield_file(first.image_path, &error);
    ASSERT_TRUE(image) << error;
    std::vector<ulong32> set;
    for (ulong32 bit = 0; bit < image->get_bit_size(); ++bit)
        if (image->get_base_address()[bit / 8] & (1u << (bit % 8)))
            set.push_back(bit);
    EXPECT_EQ(set, (std::vector<ulong32>{1, 5, 10}));

    // The chip entry's netlist now holds the three block atoms, each with its block image.
    const CDB_ATOM_NETLIST* netlist = CDB_ATOM_NODE::get_netlist();
    ASSERT_NE(netlist, nullptr);
    std::vector<std::string> names;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        names.push_back(atom->get_name());
    EXPECT_EQ(names, (std::vector<std::string>{"mem0", "mem2", "mac1"}));
    EXPECT_EQ(image_words(cga_current_interface(), netlist->get_node_list()[0]), (std::vector<ulong32>{2}));
    EXPECT_EQ(image_words(cga_current_interface(), netlist->get_node_list()[2]), (std::vector<ulong32>{1}));

    const ZEN_ASM_HOST_RESULT second = zen_asm_host_assemble(folder, m_options);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(asm_host_test::read_file(second.image_path), asm_host_test::read_file(first.image_path));
    EXPECT_EQ(asm_host_test::read_file(second.listing_path), listing);
}

} // namespace
