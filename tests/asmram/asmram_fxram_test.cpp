// The structured-ASIC RAM setting groups, which act on the atoms of the phase at the structured-ASIC block
// index.
#include "asmram_settings_fixture.h"

#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "ztl_bool_vector_sys.h"

namespace {

using namespace asmram_test;

class FXRAM_TEST : public SETTINGS_TEST {
protected:
    void SetUp() override {
        SETTINGS_TEST::SetUp();
        set_up_family(31, 1);
        ASM_MODEL::s_fx_index = 3;
        // A structured-ASIC device whose record 1 is a small RAM cell (field 10 = 4) and record 2 is not.
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("RX10F256C7")));
    }
    void TearDown() override {
        ASM_MODEL::s_fx_index = -1;
        DMGR_UTILITY::destroy_device();
        SETTINGS_TEST::TearDown();
    }

    CDB_ATOM_NODE* fx_ram(ulong32 flags) {
        CDB_ATOM_NODE* atom =
            atoms.add_atom(300, "fx" + std::to_string(m_next_gid), "top|fx" + std::to_string(m_next_gid));
        ++m_next_gid;
        ZTL_BOOL_VECTOR bits;
        for (int n = 0; n < 40; ++n)
            bits.push_back(n < 32 && ((flags >> n) & 1u) != 0);
        ASM_MODEL::s_cga_interface->set_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(0), bits);
        return atom;
    }
    // A content RAM: `words` words of `width` bits, address width w, content bit i = (i % 3 == 0).
    CDB_ATOM_NODE* content_ram(ulong32 w, ulong32 words, ulong32 width, long32 fx_id = 1) {
        CDB_ATOM_NODE* atom = fx_ram(1u << 2);
        ZTL_BOOL_VECTOR content;
        for (ulong32 i = 0; i < words * width; ++i)
            content.push_back(i % 3 == 0);
        CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
        cga->set_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(1), content);
        cga->set_uint_data(atom, CGA_UINT_DATA_ENUM(128), w);
        cga->set_uint_data(atom, CGA_UINT_DATA_ENUM(38), width);
        cga->set_uint_data(atom, CGA_UINT_DATA_ENUM(130), 0);
        cga->set_uint_data(atom, CGA_UINT_DATA_ENUM(131), words - 1);
        if (fx_id >= 0)
            cga->set_int_data(atom, CGA_INT_DATA_ENUM(191), fx_id);
        return atom;
    }

    // The writes of the group of (type, index) for the atom: "index=value" or "index:setting=bit".
    std::string run_fx(int type, CDB_ATOM_NODE* atom, long32 index = -1) {
        ASMDB_RECORDING_ARCH_GROUP g(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(0), index);
        g.set_bit_layout(0, 256);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmram_search_for_arch_groups(&g, nullptr, nullptr, nullptr));
        EXPECT_NE(group, nullptr);
        if (group == nullptr)
            return "no group";
        EXPECT_EQ(group->query_atom(), 1);
        group->process_atom(atom, streams);
        std::string out;
        for (const ASMDB_SELECT_RECORD& r : g.log()) {
            out += out.empty() ? "" : " ";
            out +=
                std::to_string(r.index) + (r.form == ASMDB_SELECT_WITH_FLAG
                                               ? ":" + std::to_string(r.value) + "=" + std::to_string(r.flag)
                                               : "=" + std::to_string(r.value));
        }
        return out;
    }
};

TEST_F(FXRAM_TEST, PortInversionAgainstTheDefaultLevel) {
    CDB_ATOM_NODE* atom = fx_ram(0);
    CDB_ATOM_NODE* source = atoms.add_atom(2, "src", "top|src");
    EXPECT_EQ(run_fx(677, atom, 0), ""); // no term
    CDB_ATOM_ITERM* term = atoms.connect(source, DB_COMB_OUT, 0, atom, DB_INPUT_PORT_TYPE(33), 0);
    EXPECT_EQ(run_fx(677, atom, 0), "3=0");
    term->set_inverted(true);
    EXPECT_EQ(run_fx(677, atom, 0), "3=1");
    // Tied to a constant: inverted when the level differs from the port's default (low here).
    CDB_ATOM_ITERM* tied = atom->add_input_term(DB_INPUT_PORT_TYPE(34), 0);
    tied->set_vcc();
    EXPECT_EQ(run_fx(677, atom, 1), "3=1");
    tied->set_gnd();
    EXPECT_EQ(run_fx(677, atom, 1), "3=0");
    atom->set_port_answer(DB_INPUT_PORT_TYPE(34), CDB_ATOM_PORT_DEFAULT_HIGH, true);
    EXPECT_EQ(run_fx(677, atom, 1), "3=1");
    // Other atoms are left alone.
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({}), flags({}));
    atoms.connect(source, DB_COMB_OUT, 0, ram, DB_INPUT_PORT_TYPE(33), 0);
    EXPECT_EQ(run_fx(677, ram, 0), "");
}

TEST_F(FXRAM_TEST, RegisteredReadSideAndReadClock) {
    const ulong32 registered = (1u << 11) | (1u << 9) | (1u << 24);
    CDB_ATOM_NODE* atom = fx_ram(registered);
    EXPECT_EQ(run_fx(680, atom), "3=1");
    EXPECT_EQ(run_fx(681, atom), "3=1");
    EXPECT_EQ(run_fx(682, atom), "3=1");
    CDB_ATOM_NODE* plain = fx_ram(1u << 24);
    EXPECT_EQ(run_fx(680, plain), "3=0");
    EXPECT_EQ(run_fx(681, plain), "3=0");
    EXPECT_EQ(run_fx(682, plain), "");
    CDB_ATOM_NODE* unread = atoms.add_atom(300, "unread", "top|unread");
    EXPECT_INTERNAL_ERROR(run_fx(681, unread), "Illegal access", TAG);
}

TEST_F(FXRAM_TEST, ContentBitsByAddressWidth) {
    // Four 2-bit words at offset 12 of each 16-word column.
    EXPECT_EQ(run_fx(647, content_ram(2, 4, 2)), "3:12=1 3:28=0 3:13=0 3:29=0 3:14=0 3:30=1 3:15=1 3:31=0");
    // 64 one-bit words fill the column.
    const std::string deep = run_fx(647, content_ram(6, 64, 1, -1));
    EXPECT_EQ(deep.substr(0, 15), "3:0=1 3:1=0 3:2");
    EXPECT_NE(deep.find("3:63=1"), std::string::npos);
    EXPECT_EQ(run_fx(647, fx_ram(0)), ""); // no content flag
}

TEST_F(FXRAM_TEST, ContentChecks) {
    struct CASE {
        ulong32 w;
        ulong32 words;
        long32 fx_id; // -1: unset
        const char* error;
    };
    const CASE cases[] = {
        {2, 4, 2, "invalid fx_id has been assigned during synthesis"},
        // An unset identity or one without a record is invalid (it does not read record 0).
        {2, 4, -1, "invalid fx_id has been assigned during synthesis"},
        {1, 2, 7, "invalid fx_id has been assigned during synthesis"},
        {4, 17, -1, "max_depth >= num_addresses"},
        {5, 32, -1, ""},
        // Words past the offset would run into the next bit's column.
        {3, 9, 1, "max_depth >= num_addresses"},
        {3, 8, 1, ""},
        {0, 1, 1, "Unexpected address width"},
        {7, 1, 1, "Unexpected address width"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "/" + std::to_string(c.words));
        CDB_ATOM_NODE* atom = content_ram(c.w, c.words, 1, c.fx_id);
        if (*c.error == 0)
            EXPECT_FALSE(run_fx(647, atom).empty());
        else
            EXPECT_INTERNAL_ERROR(run_fx(647, atom), c.error, TAG);
    }
    CDB_ATOM_NODE* short_content = content_ram(2, 4, 2);
    ASM_MODEL::s_cga_interface->set_uint_data(short_content, CGA_UINT_DATA_ENUM(38), 3);
    EXPECT_INTERNAL_ERROR(run_fx(647, short_content), "num_addresses * data_width == content_size", TAG);
    CDB_ATOM_NODE* no_width = fx_ram(1u << 2);
    ZTL_BOOL_VECTOR empty;
    ASM_MODEL::s_cga_interface->set_bitvec_data(no_width, CGA_BITVEC_DATA_ENUM(1), empty);
    EXPECT_INTERNAL_ERROR(run_fx(647, no_width),
                          "s_cga_interface->get_uint_data(atom, CGA_UINT_ADDRESS_WIDTH, &address_width)",
                          TAG);
    EXPECT_INTERNAL_ERROR(run_fx(647, fx_ram(1u << 2)), "Illegal atom", TAG);
}

} // namespace
