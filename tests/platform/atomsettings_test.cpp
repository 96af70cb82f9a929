#include "zen_test.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "standin/standin_reset.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <string>

namespace {

enum CDB_PLL_TYPE_ENUM { CDB_PLL_TYPE_NONE = 0 };

class AtomSettingsTest : public zen_test::STANDIN_TEST {
protected:
    CGA_INTERFACE* cga() {
        cga_init_for(DEV_FAMILY_KORRIN);
        return cga_current_interface();
    }
    CDB_ATOM_NODE m_atom{CDB_ATOM_TYPE(8), "pll"};
    CDB_ATOM_NODE m_other{CDB_ATOM_TYPE(8), "pll2"};
};

TEST_F(AtomSettingsTest, InterfaceIsNullBeforeInitAndOneObjectAfter) {
    EXPECT_EQ(cga_current_interface(), nullptr);
    cga_init_for(DEV_FAMILY_TAVIX);
    CGA_INTERFACE* first = cga_current_interface();
    ASSERT_NE(first, nullptr);
    cga_init_for(DEV_FAMILY_KORRIN);
    EXPECT_EQ(cga_current_interface(), first);
    EXPECT_EQ(first->get_family(), DEV_FAMILY_KORRIN);
    standin_reset_all();
    EXPECT_EQ(cga_current_interface(), nullptr);
}

TEST_F(AtomSettingsTest, UnsetSettingsReadAbsentAndLeaveTheOutValue) {
    CGA_INTERFACE* i = cga();
    bool b = true;
    ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> e(7);
    long32 n = -5;
    ulong32 u = 77;
    std::string s = "kept";
    unsigned size = 9;
    ZTL_BOOL_VECTOR v;
    v = "101";
    EXPECT_FALSE(i->get_bool_data(&m_atom, CGA_BOOL_DATA_ENUM(36), &b));
    EXPECT_FALSE(i->get_enum_data(&m_atom, CGA_ENUM_DATA_ENUM(35), &e));
    EXPECT_FALSE(i->get_enum_vector_element(&m_atom, CGA_ENUM_VEC_DATA_ENUM(0), 0, &e));
    EXPECT_FALSE(i->get_vector_size(&m_atom, CGA_ENUM_VEC_DATA_ENUM(0), &size));
    EXPECT_FALSE(i->get_int_data(&m_atom, CGA_INT_DATA_ENUM(191), &n));
    EXPECT_FALSE(i->get_uint_data(&m_atom, CGA_UINT_DATA_ENUM(285), &u));
    EXPECT_FALSE(i->get_string_data(&m_atom, CGA_STRING_DATA_ENUM(1), &s));
    EXPECT_FALSE(i->get_bitvec_data(&m_atom, CGA_BITVEC_DATA_ENUM(2), &v));
    EXPECT_FALSE(i->get_time_data(&m_atom, CGA_TIME_DATA_ENUM(1), nullptr));
    EXPECT_FALSE(i->get_bool_data(nullptr, CGA_BOOL_DATA_ENUM(36), &b));
    EXPECT_TRUE(b);
    EXPECT_EQ(e.get_int_value(), 7);
    EXPECT_EQ(n, -5);
    EXPECT_EQ(u, 77u);
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(v.size(), 3u);
    EXPECT_TRUE(v.test(0) && !v.test(1) && v.test(2));
}

TEST_F(AtomSettingsTest, ASettingReadsBackOnlyAsItsKindAndAtom) {
    CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
    store.set_bool(m_atom.get_id(), 36, true);
    store.set_enum(m_atom.get_id(), 35, 9);
    store.set_int(m_atom.get_id(), 191, -1);
    store.set_uint(m_atom.get_id(), 285, 0xFFFFFFFFu);
    store.set_string(m_atom.get_id(), 1, "pll_a");
    store.set_enum_vector(m_atom.get_id(), 0, {4, 5, 6});
    ZTL_BOOL_VECTOR width0;
    store.set_bitvec(m_atom.get_id(), 2, width0);

    CGA_INTERFACE* i = cga();
    bool b = false;
    EXPECT_TRUE(i->get_bool_data(&m_atom, CGA_BOOL_DATA_ENUM(36), &b));
    EXPECT_TRUE(b);
    ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> e;
    EXPECT_TRUE(i->get_enum_data(&m_atom, CGA_ENUM_DATA_ENUM(35), &e));
    EXPECT_EQ(e.get_int_value(), 9);
    long32 n = 0;
    EXPECT_TRUE(i->get_int_data(&m_atom, CGA_INT_DATA_ENUM(191), &n));
    EXPECT_EQ(n, -1);
    ulong32 u = 0;
    EXPECT_TRUE(i->get_uint_data(&m_atom, CGA_UINT_DATA_ENUM(285), &u));
    EXPECT_EQ(u, 0xFFFFFFFFu);
    std::string s;
    EXPECT_TRUE(i->get_string_data(&m_atom, CGA_STRING_DATA_ENUM(1), &s));
    EXPECT_EQ(s, "pll_a");
    unsigned size = 0;
    EXPECT_TRUE(i->get_vector_size(&m_atom, CGA_ENUM_VEC_DATA_ENUM(0), &size));
    EXPECT_EQ(size, 3u);
    EXPECT_TRUE(i->get_enum_vector_element(&m_atom, CGA_ENUM_VEC_DATA_ENUM(0), 2, &e));
    EXPECT_EQ(e.get_int_value(), 6);
    EXPECT_FALSE(i->get_enum_vector_element(&m_atom, CGA_ENUM_VEC_DATA_ENUM(0), 3, &e));
    EXPECT_FALSE(i->get_enum_vector_element(&m_atom, CGA_ENUM_VEC_DATA_ENUM(0), -1, &e));
    ZTL_BOOL_VECTOR v;
    v = "11";
    EXPECT_TRUE(i->get_bitvec_data(&m_atom, CGA_BITVEC_DATA_ENUM(2), &v));
    EXPECT_EQ(v.size(), 0u);

    // Each kind has its own ids: the bool 36 read as an enum, the enum 35 as an int, are absent.
    ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> untouched(3);
    EXPECT_FALSE(i->get_enum_data(&m_atom, CGA_ENUM_DATA_ENUM(36), &untouched));
    EXPECT_EQ(untouched.get_int_value(), 3);
    EXPECT_FALSE(i->get_int_data(&m_atom, CGA_INT_DATA_ENUM(35), &n));
    EXPECT_FALSE(i->get_uint_data(&m_atom, CGA_UINT_DATA_ENUM(191), &u));
    // And another atom has none of them.
    EXPECT_FALSE(i->get_bool_data(&m_other, CGA_BOOL_DATA_ENUM(36), &b));
}

TEST_F(AtomSettingsTest, WritesThroughTheInterface) {
    CGA_INTERFACE* i = cga();
    ASSERT_TRUE(i->set_bool_data(&m_atom, CGA_BOOL_DATA_ENUM(493), false));
    ASSERT_TRUE(i->set_enum_data(&m_atom, CGA_ENUM_DATA_ENUM(71), ZTL_ENUM_BASE(390)));
    bool b = true;
    EXPECT_TRUE(i->get_bool_data(&m_atom, CGA_BOOL_DATA_ENUM(493), &b));
    EXPECT_FALSE(b);
    ZTL_ENUM_BASE mode;
    EXPECT_TRUE(i->get_enum_data(&m_atom, CGA_ENUM_DATA_ENUM(71), &mode));
    EXPECT_EQ(mode.get_int_value(), 390);

    // Word vector: initialised, then entry by entry; outside it the write is refused.
    EXPECT_FALSE(i->set_uint_vec_data(&m_atom, CGA_UINT_VEC_DATA_ENUM(3), 0, 1));
    ASSERT_TRUE(i->init_uint_vec(&m_atom, CGA_UINT_VEC_DATA_ENUM(3), 2));
    EXPECT_TRUE(i->set_uint_vec_data(&m_atom, CGA_UINT_VEC_DATA_ENUM(3), 1, 0xDEADBEEFu));
    EXPECT_FALSE(i->set_uint_vec_data(&m_atom, CGA_UINT_VEC_DATA_ENUM(3), 2, 1));
    ulong32 word = 0;
    EXPECT_TRUE(i->get_uint_vec_data(&m_atom, CGA_UINT_VEC_DATA_ENUM(3), 1, &word));
    EXPECT_EQ(word, 0xDEADBEEFu);

    // Registered outputs: the size read leaves the preset -1 when there is no vector.
    long32 size = -1;
    EXPECT_FALSE(i->get_oterm_vec_size(&m_atom, CGA_OTERM_VEC_REGOUT_OTERMS, &size));
    EXPECT_EQ(size, -1);
    CDB_ATOM_OTERM* reg = m_atom.add_output_term(DB_REG_OUT, 0);
    ASSERT_TRUE(i->init_oterm_vec(&m_atom, CGA_OTERM_VEC_REGOUT_OTERMS, 1));
    ASSERT_TRUE(i->set_oterm_vec_data(&m_atom, CGA_OTERM_VEC_REGOUT_OTERMS, 0, reg));
    EXPECT_TRUE(i->get_oterm_vec_size(&m_atom, CGA_OTERM_VEC_REGOUT_OTERMS, &size));
    EXPECT_EQ(size, 1);
    CDB_ATOM_OTERM* read = nullptr;
    EXPECT_TRUE(i->get_oterm_vec_data(&m_atom, CGA_OTERM_VEC_REGOUT_OTERMS, 0, &read));
    EXPECT_EQ(read, reg);

    EXPECT_FALSE(i->set_bool_data(nullptr, CGA_BOOL_DATA_ENUM(493), true));
    CGA_SETTING_STORE::get().erase_atom(m_atom.get_id());
    EXPECT_FALSE(i->get_bool_data(&m_atom, CGA_BOOL_DATA_ENUM(493), &b));
}

TEST_F(AtomSettingsTest, TextsOfTypesAndEnumSettings) {
    EXPECT_STREQ(astr_get_user_string(CDB_ATOM_TYPE(5)), "I/O pin");
    EXPECT_STREQ(astr_get_debug_string(CDB_ATOM_TYPE(5)), "CDB_ATOM_PIN");
    EXPECT_STREQ(astr_get_user_string(CDB_ATOM_TYPE(99999)), "");

    std::string text = "kept";
    EXPECT_TRUE(astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM(35), 9, &text));
    EXPECT_EQ(text, "CMU");
    EXPECT_TRUE(astr_get_enum_data_debug_string(CGA_ENUM_DATA_ENUM(35), 2, &text));
    EXPECT_EQ(text, "CDB_PLL_TYPE_AUTO");
    text = "kept";
    EXPECT_FALSE(astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM(35), 12345, &text));
    EXPECT_FALSE(astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM(9999), 9, &text));
    EXPECT_EQ(text, "kept");
    EXPECT_STREQ(astr_lookup_user_string("CDB_PLL_TYPE_ENUM", 1), "Fast");
    EXPECT_EQ(astr_lookup_user_string("NO_SUCH_ENUM", 1), nullptr);

    EXPECT_TRUE(astr_exists_cga_enum_data_enum_by_string("CGA_ENUM_PLL_TYPE"));
    EXPECT_EQ(astr_get_cga_enum_data_enum_by_string("CGA_ENUM_PLL_TYPE"), 35);
    EXPECT_FALSE(astr_exists_cga_enum_data_enum_by_string("CGA_ENUM_NONE_SUCH"));
    EXPECT_EQ(astr_get_cga_enum_data_enum_by_string("CGA_ENUM_NONE_SUCH"), -1);
    EXPECT_EQ(astr_get_cga_bitvec_data_enum_by_string(nullptr), -1);
}

} // namespace
