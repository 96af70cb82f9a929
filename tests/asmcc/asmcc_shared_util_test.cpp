#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"

#include "asmcc_context_fixture.h"
#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "bitsbase/asmdb_translator.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "primitiveinfo/wys_info.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const auto V = [](int v) { return ACF_VARIABLE_TYPE_ENUM(v); };
const auto S = [](int s) { return ACF_SECTION_TYPE_ENUM(s); };

class SHARED_UTIL_TEST : public CONTEXT_TEST {
protected:
    void SetUp() override {
        CONTEXT_TEST::SetUp();
        ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_UNKNOWN;
        cap = hdb_create_cmp_action_pt("rev");
        facade.script_cap(cap);
    }
    void TearDown() override {
        ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_UNKNOWN;
        CONTEXT_TEST::TearDown();
    }

    HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
    CMP_FACADE facade;
};

TEST_F(SHARED_UTIL_TEST, PowerDownSettingMapsTheOptionAndCachesOnlyKnownValues) {
    // No option: 1, and kept even when the option appears later.
    EXPECT_EQ(ASM_PWR_UTIL::get_pdc_setting(&facade), ASM_PWR_UTIL::PDC_SETTING_1);
    cap->set_enum_option(V(635), ACF_ENUM_VALUE_ENUM(80));
    EXPECT_EQ(ASM_PWR_UTIL::get_pdc_setting(&facade), ASM_PWR_UTIL::PDC_SETTING_1);

    const struct {
        int value;
        int setting;
    } cases[] = {{3, 0}, {79, 1}, {80, 2}};
    for (const auto& c : cases) {
        ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_UNKNOWN;
        cap->set_enum_option(V(635), ACF_ENUM_VALUE_ENUM(c.value));
        EXPECT_EQ(ASM_PWR_UTIL::get_pdc_setting(&facade), c.setting) << c.value;
        cap->set_enum_option(V(635), ACF_ENUM_VALUE_ENUM(3));
        EXPECT_EQ(ASM_PWR_UTIL::get_pdc_setting(&facade), c.setting) << "cached for " << c.value;
    }
    // Any other value answers 3 and is read again on the next call.
    ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_UNKNOWN;
    cap->set_enum_option(V(635), ACF_ENUM_VALUE_ENUM(81));
    EXPECT_EQ(ASM_PWR_UTIL::get_pdc_setting(&facade), ASM_PWR_UTIL::PDC_SETTING_UNKNOWN);
    EXPECT_EQ(ASM_PWR_UTIL::s_pdc_setting, ASM_PWR_UTIL::PDC_SETTING_UNKNOWN);
    cap->set_enum_option(V(635), ACF_ENUM_VALUE_ENUM(80));
    EXPECT_EQ(ASM_PWR_UTIL::get_pdc_setting(&facade), ASM_PWR_UTIL::PDC_SETTING_2);
}

TEST_F(SHARED_UTIL_TEST, OptionLookUpsTakeTheChipThenTheFallbackSection) {
    HDB_CHIP* chip = cap->add_chip("rev");
    HDB_SECTION* fallback = cap->add_section(S(21), "fallback");
    fallback->set_bool_option(V(500), true);
    fallback->set_int_option(V(501), 7);
    chip->set_int_option(V(501), 9);
    fallback->set_string_option(V(502), "f");
    fallback->set_enum_option(V(503), ACF_ENUM_VALUE_ENUM(4));
    EXPECT_TRUE(asmcc_get_bool_option(cap, chip, V(500))->get_value());
    EXPECT_EQ(asmcc_get_int_option(cap, chip, V(501))->get_value(), 9);
    EXPECT_EQ(asmcc_get_int_option(cap, nullptr, V(501))->get_value(), 7);
    EXPECT_EQ(asmcc_get_string_option(cap, chip, V(502))->get_value(), "f");
    EXPECT_EQ(asmcc_get_enum_option(cap, chip, V(503))->get_value_enum(), ACF_ENUM_VALUE_ENUM(4));
    EXPECT_EQ(asmcc_get_bool_option(cap, chip, V(504)), nullptr);
    EXPECT_EQ(asmcc_get_bool_option_from_section(cap, chip, V(500), S(21)), fallback->get_option(V(500)));
    EXPECT_EQ(asmcc_get_bool_option_from_section(cap, chip, V(500), S(22)), nullptr);
}

TEST_F(SHARED_UTIL_TEST, DefaultingLookUpsLetTheLastExistingSectionDecide) {
    HDB_SECTION* first = cap->add_section(S(30), "first");
    HDB_SECTION* second = cap->add_section(S(31), "second");
    acf_set_variable_section_types(V(600), {S(30), S(31), S(32)});
    first->set_bool_option(V(600), true);
    // Present only in the first; the second exists without it; the third does not exist.
    EXPECT_FALSE(asmcc_get_bool_option(cap, V(600), false));
    second->set_bool_option(V(600), true);
    EXPECT_TRUE(asmcc_get_bool_option(cap, V(600), false));
    // Section type 25 is the action point itself.
    acf_set_variable_section_types(V(601), {S(30), S(25)});
    first->set_enum_option(V(601), ACF_ENUM_VALUE_ENUM(5));
    EXPECT_EQ(asmcc_get_enum_option(cap, V(601), ACF_ENUM_VALUE_ENUM(9)), ACF_ENUM_VALUE_ENUM(9));
    cap->set_enum_option(V(601), ACF_ENUM_VALUE_ENUM(6));
    EXPECT_EQ(asmcc_get_enum_option(cap, V(601), ACF_ENUM_VALUE_ENUM(9)), ACF_ENUM_VALUE_ENUM(6));
}

TEST(ASMCC_NAME_NUMBERS, NumbersTakenOutOfNames) {
    const struct {
        const char* name;
        long all, at_end, all2;
        const char* rest;
    } cases[] = {
        {"ab1c2", 12, 2, 12, "abc"}, {"x12y34", 1234, 34, 1234, "xy"}, {"a1b", 1, 0, 1, "ab"},
        {"", 0, 0, -1, ""},          {"abc", 0, 0, -1, "abc"},         {"42", 42, 42, 42, ""},
        // Ten or more digits: the largest 32-bit number and no further (no wrap to a negative index).
        {"p2147483647", 2147483647, 2147483647, 2147483647, "p"},
        {"p2147483648", 2147483647, 2147483647, 2147483647, "p"},
        {"lab99999999999x7", 2147483647, 7, 2147483647, "labx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asm_get_index_from_string(c.name), c.all) << c.name;
        EXPECT_EQ(asm_get_index_from_string_at_end(c.name), c.at_end) << c.name;
        std::string rest = "<";
        EXPECT_EQ(asmcc_get_index_from_string2(c.name, &rest), c.all2) << c.name;
        EXPECT_EQ(rest, std::string("<") + c.rest) << c.name;
        EXPECT_EQ(asmcc_get_index_from_string2(c.name, nullptr), c.all2) << c.name;
    }
}

TEST_F(SHARED_UTIL_TEST, SoftAssertionStopsOnlyWithItsSwitch) {
    asmcc_korvane_assert(true, "never", "MOD", "f.cpp", 1);
    asmcc_korvane_assert(false, "x > 0", "MOD", "f.cpp", 12);
    const auto lines = zen_test::debug_lines_of("ASMCC");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ASSERT: \"x > 0\" in module MOD f.cpp:12");
    zen_test::SCOPED_SWITCH on("asmcc_korvane_assert", "on");
    EXPECT_INTERNAL_ERROR(asmcc_korvane_assert(false, "x > 0", "MOD", "f.cpp", 12), "x > 0", "MOD");
}

// An arch-group table entry: type name, block type name, optional index, data.
std::unique_ptr<ASMDB_DIRT> entry(const std::string& type, const std::string& block, long32 index,
                                  bool data = true) {
    auto e = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(0), ASMDB_DIRT::INNER);
    auto t = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(31), ASMDB_DIRT::STRING);
    t->set_string(type);
    e->add_child(std::move(t));
    auto b = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(32), ASMDB_DIRT::STRING);
    b->set_string(block);
    e->add_child(std::move(b));
    if (index != -2) {
        auto i = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(33), ASMDB_DIRT::INTEGER);
        i->add_integer(index);
        e->add_child(std::move(i));
    }
    if (data)
        e->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(34), ASMDB_DIRT::INNER, index));
    return e;
}

TEST_F(SHARED_UTIL_TEST, ArchGroupRecordIsFoundByTypeBlockTypeAndIndex) {
    const auto T = ASMDB_ARCH_GROUP_TYPE(2754);
    const auto BT = ASMDB_ARCH_GROUP_BLOCK_TYPE(38);
    const std::string tn = "ARCH_GROUP_TYPE_2754";
    ASMDB_DIRT root(ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER);
    EXPECT_INTERNAL_ERROR(asm_get_dirt_for_arch_group(&root, T, -1, BT),
                          "no arch_groups DIRT element defined for this device", TAG);
    ASMDB_DIRT* table = root.add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(30), ASMDB_DIRT::INNER));
    table->add_child(entry("ARCH_GROUP_TYPE_2755", "BLOCK_TYPE_38", -2));
    const ASMDB_DIRT* no_index =
        table->add_child(entry(tn, "BLOCK_TYPE_38", -2))->get_child(ASMDB_DIRT_TYPE(34));
    const ASMDB_DIRT* index_3 =
        table->add_child(entry(tn, "BLOCK_TYPE_38", 3))->get_child(ASMDB_DIRT_TYPE(34));
    EXPECT_EQ(asm_get_dirt_for_arch_group(&root, T, -1, BT), no_index);
    EXPECT_EQ(asm_get_dirt_for_arch_group(&root, T, 3, BT), index_3);
    EXPECT_EQ(asm_get_dirt_for_arch_group(&root, T, 4, BT), nullptr);
    EXPECT_EQ(asm_get_dirt_for_arch_group(&root, T, -1, ASMDB_ARCH_GROUP_BLOCK_TYPE(39)), nullptr);
    ASMDB_ARCH_GROUP_BASE group(T, BT, 3);
    EXPECT_EQ(asm_get_dirt_for_arch_group(&root, &group), index_3);
    EXPECT_INTERNAL_ERROR(asm_get_dirt_for_arch_group(&root, nullptr), "archgroup != NULL", TAG);
    EXPECT_INTERNAL_ERROR(asm_get_dirt_for_arch_group(nullptr, T, -1, BT), "root_dirt != NULL", TAG);

    // The refusals of a malformed entry met before the match.
    const struct {
        const char* type;
        const char* block;
        long32 index;
        bool data;
        const char* text;
    } bad_cases[] = {
        {"NOT_A_GROUP", "BLOCK_TYPE_38", -2, true, "\"NOT_A_GROUP\" is not a valid arch group type"},
        {"ARCH_GROUP_TYPE_2754", "NOT_A_BLOCK", -2, true,
         "\"NOT_A_BLOCK\" is not a valid arch group block type"},
        {"ARCH_GROUP_TYPE_2754", "BLOCK_TYPE_38", 7, false,
         "invalid arch_group DIRT -- no arch_group DATA DIRT specified"},
    };
    for (const auto& c : bad_cases) {
        ASMDB_DIRT bad_root(ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER);
        bad_root.add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(30), ASMDB_DIRT::INNER))
            ->add_child(entry(c.type, c.block, c.index, c.data));
        EXPECT_INTERNAL_ERROR(asm_get_dirt_for_arch_group(&bad_root, T, 7, BT), c.text, TAG);
    }
}

TEST_F(SHARED_UTIL_TEST, PortPolarityChecksInversionBeforeConnection) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER b(netlist);
    const auto P = DB_INPUT_PORT_TYPE(5);
    CDB_ATOM_NODE* atom = b.add_atom(1, "lc");
    atom->set_port_answer(P, CDB_ATOM_PORT_ACTIVE_HIGH, false); // a constant must be GND
    atom->set_port_answer(P, CDB_ATOM_PORT_VCC_ILLEGAL, true);
    CDB_ATOM_ITERM* vcc = b.tie_vcc(atom, P, 0);
    EXPECT_INTERNAL_ERROR(asm_validate_port_polarity(atom, vcc, P), "Illegal inversion", TAG);
    atom->set_port_answer(P, CDB_ATOM_PORT_FLOAT_INVERTS, true);
    EXPECT_INTERNAL_ERROR(asm_validate_port_polarity(atom, vcc, P), "Illegal connection", TAG);
    atom->set_port_answer(P, CDB_ATOM_PORT_VCC_ILLEGAL, false);
    asm_validate_port_polarity(atom, vcc, P);

    // A signal: an inversion needs programmable inversion.
    CDB_ATOM_NODE* src = b.add_atom(1, "src");
    CDB_ATOM_ITERM* signal = b.connect(src, DB_OUTPUT_PORT_TYPE(9), 0, atom, DB_INPUT_PORT_TYPE(6), 0);
    asm_validate_port_polarity(atom, signal, DB_INPUT_PORT_TYPE(6));
    signal->set_inverted(true);
    EXPECT_INTERNAL_ERROR(asm_validate_port_polarity(atom, signal, DB_INPUT_PORT_TYPE(6)),
                          "Illegal inversion", TAG);
    atom->set_port_answer(DB_INPUT_PORT_TYPE(6), CDB_ATOM_PORT_PROGRAMMABLE_INVERT, true);
    asm_validate_port_polarity(atom, signal, DB_INPUT_PORT_TYPE(6));

    // Atom types 112 to 115 take the floating inversion from the physical-port table.
    CDB_ATOM_NODE* wys = b.add_atom(112, "w");
    wys->set_port_answer(P, CDB_ATOM_PORT_FLOAT_INVERTS, true);
    EXPECT_FALSE(asmcc_float_has_programmable_invert(wys, P, 0));
    WYS_INFO::set_phys_float_has_programmable_invert(CDB_ATOM_TYPE(112), P, true);
    EXPECT_TRUE(asmcc_float_has_programmable_invert(wys, P, 0));
    EXPECT_TRUE(asmcc_float_has_programmable_invert(atom, P, 0));
}

TEST_F(SHARED_UTIL_TEST, HardProcessorAtomsAndTheirBlockTypes) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER b(netlist);
    const struct {
        int type;
        bool hps;
        int block_type;
    } cases[] = {{2801, true, 495}, {2814, true, 508}, {2826, true, 520}, {29, true, 0},
                 {2838, true, 0},   {1, false, 0},     {2839, false, 0}};
    for (const auto& c : cases) {
        CDB_ATOM_NODE* atom = b.add_atom(c.type, "a" + std::to_string(c.type));
        auto block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(77);
        EXPECT_EQ(asmcc_atom_is_hps_atom(atom, &block_type), c.hps) << c.type;
        EXPECT_EQ(block_type, c.block_type) << c.type;
        EXPECT_EQ(asmcc_atom_is_hps_atom(atom, nullptr), c.hps) << c.type;
    }
}

TEST_F(SHARED_UTIL_TEST, TieOffPlacesTermsAndMirrorsThemInRouting) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER b(netlist);
    CDB_RE_NETLIST re_netlist;
    CDB_RE_NETLIST_BUILDER rb(re_netlist);
    CDB_ATOM_NODE* atom = b.add_atom(1, "lc");
    atom->add_input_term(DB_INPUT_PORT_TYPE(1), 0); // ordered place 0, open
    atom->add_input_term(DB_INPUT_PORT_TYPE(2), 0); // ordered place 1
    CDB_RE_NODE* re = rb.add_node(50, 9, atom);
    ASSERT_EQ(atom->get_routing_element(), re);

    // An open ordered input: tied, and its routing copy made at the same place.
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(2), 0, true, true);
    EXPECT_TRUE(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(2), 0)->is_vcc());
    CDB_RE_OBJECT* re_copy = re->get_input_term(1);
    ASSERT_NE(re_copy, nullptr);
    EXPECT_TRUE(re_copy->is_vcc());
    EXPECT_EQ(re_copy->get_port_type(), DB_INPUT_PORT_TYPE(2));
    EXPECT_EQ(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(2), 0)->get_equivalent_re_iterm(), re_copy);

    // A second bit of an ordered port joins the ordered inputs; the routing copy takes the same place.
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(1), 1, false, true);
    CDB_ATOM_ITERM* bit1 = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(1), 1);
    ASSERT_NE(bit1, nullptr);
    EXPECT_TRUE(bit1->is_gnd());
    EXPECT_LT(bit1->get_port_index(), atom->get_ordered_input_count());
    EXPECT_EQ(bit1->get_equivalent_re_iterm(),
              re->get_input_term(static_cast<unsigned>(bit1->get_port_index())));
    EXPECT_TRUE(bit1->get_equivalent_re_iterm()->is_gnd());

    // A port the atom has no ordered input of: unordered in both netlists.
    const unsigned ordered_before = atom->get_ordered_input_count();
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(40), 0, true, true);
    CDB_ATOM_ITERM* unordered = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(40), 0);
    ASSERT_NE(unordered, nullptr);
    EXPECT_EQ(atom->get_ordered_input_count(), ordered_before);
    EXPECT_GE(unordered->get_port_index(), ordered_before);
    CDB_RE_OBJECT* re_unordered = re->get_input_term_by_type(DB_INPUT_PORT_TYPE(40), 0);
    ASSERT_NE(re_unordered, nullptr);
    EXPECT_TRUE(re_unordered->is_vcc());
    EXPECT_EQ(re->get_ordered_input_count(), ordered_before);

    // Tying again at the same level changes nothing; the other level stops.
    const unsigned terms = atom->get_number_of_iterms();
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(2), 0, true, true);
    EXPECT_EQ(atom->get_number_of_iterms(), terms);
    EXPECT_INTERNAL_ERROR(asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(2), 0, false, false),
                          "iterm->is_vcc() == vcc_or_gnd", TAG);
    // Without routing only the atom changes.
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(41), 0, false, false);
    EXPECT_TRUE(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(41), 0)->is_gnd());
    EXPECT_EQ(re->get_input_term_by_type(DB_INPUT_PORT_TYPE(41), 0), nullptr);
    // A routing input that exists while the atom's does not is refused.
    rb.input(re, 5, DB_INPUT_PORT_TYPE(42));
    EXPECT_INTERNAL_ERROR(asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, DB_INPUT_PORT_TYPE(42), 0, true, true),
                          "re_iterm == NULL", TAG);
}

TEST_F(SHARED_UTIL_TEST, TileSettingsAndElementDump) {
    auto data = std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(6), "D");
    for (int element : {50, 227, 259, 260, 261, 509})
        data->add_element(DEV_ELEMENT_ENUM(element)).set_int_data(13, 1);
    for (ulong32 i = 0; i < 2; ++i) {
        DEV_GID_RECORD* r = data->add_gid(200 + i, DEV_ELEMENT_ENUM(227));
        r->location[DEV_LOCATION_X] = static_cast<long32>(i);
        r->location[DEV_LOCATION_Y] = 5;
        r->location[DEV_LOCATION_Z] = 1;
    }
    DEV_BASIC_INFO basic(DEV_FAMILY_ENUM(6), DEV_DEVICE_ENUM(7), DEV_PART_INVALID, data);
    DEV_DIE_INFO die(data);
    ASM_DDB_PROXY proxy(&basic, &die, nullptr, nullptr, DEV_SPEED_ENUM(6));
    ASM_MODEL::register_ddb_proxy(&proxy);
    EXPECT_INTERNAL_ERROR(ASM_HSLP_UTIL(), "ASM_MODEL::s_chip != NULL", TAG);
    CDB_CHIP_DB_ENTRY chip;
    ASM_MODEL::register_chip(&chip);
    ASM_HSLP_UTIL util;
    EXPECT_EQ(util.get_num_tiles(), 0u);
    EXPECT_INTERNAL_ERROR(util.get_tile_setting(0, 0), "back_bias_info != NULL", TAG);
    data->m_has_back_bias = true;
    DEV_DIE_INFO die_with_tiles(data);
    ASM_DDB_PROXY tiled(&basic, &die_with_tiles, nullptr, nullptr, DEV_SPEED_ENUM(6));
    ASM_MODEL::register_ddb_proxy(&tiled);
    CDB_PWR_TILE_SETTING_INFO::TILE high_speed;
    CDB_PWR_TILE_SETTING_INFO::TILE low_power;
    low_power.setting = CDB_PWR_TILE_SETTING_ENUM(1);
    chip.get_pwr_tile_setting_info()->set_tiles({high_speed, low_power});
    EXPECT_EQ(util.get_num_tiles(), 2u);
    EXPECT_EQ(util.get_tile_setting(0, 3), CDB_PWR_TILE_SETTING_ENUM(0));
    EXPECT_EQ(util.get_tile_setting(1, 3), CDB_PWR_TILE_SETTING_ENUM(1));
    EXPECT_INTERNAL_ERROR(util.get_tile_setting(2, 3),
                          "(tile_index >= 0) && (tile_index < static_cast<int>(get_num_tiles()))", TAG);

    // The element dump: one tab-separated line per instance.
    FIO_PATH dump(::testing::TempDir());
    dump.base("asmcc_dump_element");
    dump.extension("txt");
    const std::string path = dump.fullpath();
    asm_dump_element(DEV_ELEMENT_ENUM(227), &basic, &die, dump);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "0\t200\tX0\tY5\tS-1\tZ1\t\n1\t201\tX1\tY5\tS-1\tZ1\t\n");
    std::remove(path.c_str());
    ASM_MODEL::register_chip(nullptr);
    ASM_MODEL::register_ddb_proxy(nullptr);
}

} // namespace
