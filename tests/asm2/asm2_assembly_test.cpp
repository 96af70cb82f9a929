// Attribute conversion, the attribute-to-bits converter, the block and RPI passes and CRF routing.
#include "asm2_fixture.h"

#include "asm2_bcm2bits.h"
#include "asm2_bits.h"
#include "asm2_convert_dbcm.h"

#include "msgcore/msg_post.h"
#include "msgcore/msg_user_error.h"
#include "settingsfile/cfg_settings.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using asm2_test::ASM2_TEST;
using asm2_test::CHIP;
using asm2_test::PROJECT;
using Asm2AssemblyTest = ASM2_TEST;

const std::string RULE(66, '=');

// The set CRAM bits of a device's image.
std::vector<unsigned> set_cram_bits(ASM2_IDEVICE* device) {
    auto* opened = dynamic_cast<ASM2_DEVICE*>(device);
    std::vector<unsigned> bits;
    const std::uint8_t* cram = opened->get_pgmio_bits().get_cram();
    for (unsigned k = 0; k < 512; ++k)
        if (cram[k / 8] >> (k % 8) & 1)
            bits.push_back(k);
    return bits;
}

TEST_F(Asm2AssemblyTest, NamesGoFromTheBlockConfigurationSchemeToTheAssemblers) {
    const std::map<std::string, std::string> paths = {
        {"a__b__c", "a/b/c"}, {"a___b", "a_/b"}, {"pma___b", "pma_/b"}, {"plain", "plain"}, {"a_b", "a_b"}};
    for (const auto& [name, path] : paths)
        EXPECT_EQ(asm2_path_form(name), path) << name;
    EXPECT_EQ(asm2_leaf_form("PMA__RX__x"), "x");
    EXPECT_EQ(asm2_leaf_form("x"), "x");

    struct VALUE {
        const char *block_name, *value, *expected;
    };
    const VALUE values[] = {{"a__b__mode", "fast", "A__B__fast"},
                            {"a__b__mode", "ON", "ON"},
                            {"a__b__mode", "on", "A__B__on"}, // not a value word: qualified
                            {"mode", "fast", "fast"},
                            {"io__standard", "DISABLE", "DISABLE"}};
    for (const VALUE& v : values)
        EXPECT_EQ(asm2_block_value(v.block_name, v.value), v.expected) << v.block_name << " " << v.value;
}

TEST_F(Asm2AssemblyTest, MissingAttributesStopUnlessTheSwitchAddsTheirDefaults) {
    state().open_device("ombrex5");
    ASM2_ICONVERT_DBCM& converter = *state().get_instance()->get_converter();
    CHIP chip;
    DBCM_INSTANCE* block = chip.lab("lab_x1_y1", 1);
    DBCM_INSTANCE plain(*block);
    ZTL_BOOL_VECTOR mask;
    mask = "00000001";

    // Complete: nothing printed, every attribute set.
    testing::internal::CaptureStdout();
    ASMM_ATTRIBUTE_SET* set = converter.convert(ZSYM("lab"), *block);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const ASMM_SYMBOL_TABLE& symbols = *state().get_instance()->get_model_instance()->get_type_library()->get_symbol_table();
    EXPECT_EQ(set->get_symbol_value(0), symbols.lookup("arith"));
    EXPECT_TRUE(set->get_bitvec(1).test(0));
    converter.release(set);

    // Switch off: the banner with the report, then the internal error.
    DBCM_INSTANCE missing(BCM_SYMBOL(ZSYM("lab_x2_y1")), ZSYM("lab"), block->get_intent());
    missing.set_symbol(BCM_SYMBOL(ZSYM("lut__mode")), ZSYM("LUT__normal"));
    testing::internal::CaptureStdout();
    EXPECT_INTERNAL_ERROR(converter.convert(ZSYM("lab"), missing), "MISSING BCM Attributes\n", "ASM2");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              RULE + "\n== WARNING: \n== WARNING: MISSING BCM Attributes for uid = NULL\n== WARNING:\n"
                     "== WARNING: Missing BCM Attribute: lut__mask\n== WARNING: Missing BCM Attribute: ff__enable\n\n" +
                  RULE + "\n");

    // Switch on: the defaults (12 zero bits for a width of 12, here 8), the populate banner once; the
    // missing-attribute banner came already in this process, so it is not repeated.
    zen_test::SCOPED_SWITCH populate("asm2_populate_missing_attributes", "on");
    testing::internal::CaptureStdout();
    set = converter.convert(ZSYM("lab"), missing);
    const std::string first = testing::internal::GetCapturedStdout();
    EXPECT_EQ(first.rfind(RULE + "\n== WARNING: asm2_populate_missing_attributes = true \n", 0), 0u) << first;
    EXPECT_NE(first.find("== WARNING: Use SOF ONLY for KORVANE INTERNAL testing. \n"), std::string::npos);
    EXPECT_EQ(set->get_symbol_value(2), symbols.lookup("OFF"));
    EXPECT_EQ(set->get_bitvec(1).size(), 8u);
    EXPECT_FALSE(set->get_bitvec(1).test(0));
    converter.release(set);
    EXPECT_FALSE(missing.symbol_exists(BCM_SYMBOL(ZSYM("ff__enable")))); // the caller's instance is kept
    testing::internal::CaptureStdout();
    converter.release(converter.convert(ZSYM("lab"), missing));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    (void)plain;
    (void)mask;
}

TEST_F(Asm2AssemblyTest, AnAttributeNoIntentListsIsNamedBeforeTheStop) {
    state().open_device("ombrex5");
    // An intent without ff__enable: the block type's third attribute receives nothing.
    DBCM_CHIP chip;
    auto lab = std::make_unique<DBCM_INTENT>(ZSYM("lab"));
    lab->add_attribute(DBCM_ATTRIBUTE(ZSYM("lut__mode"), DBCM_ATTRIBUTE::CUSTOM, ZSYM("LUT__normal"), 0));
    lab->add_attribute(DBCM_ATTRIBUTE(ZSYM("lut__mask"), DBCM_ATTRIBUTE::DIRECT, ZSYM(), 8));
    chip.add_intent(std::move(lab));
    DBCM_INSTANCE* block = chip.add_block(BCM_HPATH::from_text("lab_x1_y1"), ZSYM("lab"), 1, 1, 0);
    block->set_symbol(BCM_SYMBOL(ZSYM("lut__mode")), ZSYM("LUT__arith"));
    block->set_bitvec(BCM_SYMBOL(ZSYM("lut__mask")), ZTL_BOOL_VECTOR());
    testing::internal::CaptureStdout();
    EXPECT_INTERNAL_ERROR(state().get_instance()->get_converter()->convert(ZSYM("lab"), *block),
                          "Missing 1 attributes for UID = NULL", "ASM2");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "The following attributes for UID = NULL are missing:\n   ff/enable\n");
}

TEST_F(Asm2AssemblyTest, BitsFollowTheImagesVerdictsAndTheFamilyIsRenamedOnce) {
    state().open_device("ombrex5");
    ASMM_IINSTANCE& model = *state().get_instance()->get_model_instance();
    const ASMM_SYMBOL_TABLE& symbols = *model.get_type_library()->get_symbol_table();
    std::unique_ptr<ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS> bcm2bits(bitsnext_create_bcm2bits());
    bcm2bits->attach(model);
    const ASMM_SYMBOL lab = symbols.lookup("lab");
    auto set = model.get_record_factory()->create_attribute_set(lab);
    set->set_symbol_value(0, symbols.lookup("normal"));
    ZTL_BOOL_VECTOR mask;
    mask = "10000001";
    set->set_bitvec(1, mask);
    set->set_symbol_value(2, symbols.lookup("ON"));
    auto bits = model.get_record_factory()->create_bit_record(lab);
    bcm2bits->convert(*set, *bits);
    // Record bits 0-3 copy image bits 0-3 (normal sets 0, ON sets 3); 4-7 copy none; 8-15 the mask; 16 is
    // image bit 20 (ON), 17 image bit 21 (default verdict 2: written 0).
    const std::vector<int> expected = {1, 0, 0, 1, -1, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    for (int j = 0; j < bits->get_width(); ++j) {
        if (expected[static_cast<std::size_t>(j)] < 0)
            EXPECT_FALSE(bits->is_defined(j)) << j;
        else
            EXPECT_EQ(bits->get_bit(j), expected[static_cast<std::size_t>(j)] == 1) << j;
    }
    // The library's family is ombrex: the rules are found under 20nm. The notice comes once.
    const std::vector<std::string> notice = zen_test::debug_lines_of("ASM2");
    ASSERT_EQ(notice.size(), 4u);
    EXPECT_EQ(notice[0], "****** HACK WARNING ******");
    EXPECT_NE(notice[1].find("contains a hack by bitsnext and is tracked by case 78004"), std::string::npos);
    EXPECT_EQ(notice[2], "\tDescription: bcm2bits cannot use the ombrex family name.");
    bcm2bits->convert(*set, *bits);
    EXPECT_EQ(zen_test::debug_lines_of("ASM2").size(), 4u);

    set->set_symbol_value(0, ASMM_SYMBOL());
    EXPECT_INTERNAL_ERROR(bcm2bits->convert(*set, *bits), " lab : lut/mode has <NULL> value", "ASM2");
}

TEST_F(Asm2AssemblyTest, BlockPassWritesKnownTypesAndTheRpiPassWarnsOfUnsetPorts) {
    CHIP chip;
    chip.lab("lab_x1_y1", 1, "LUT__normal");
    auto pll = std::make_unique<DBCM_INTENT>(ZSYM("pll"));
    pll->add_attribute(DBCM_ATTRIBUTE(ZSYM("pll__m"), DBCM_ATTRIBUTE::DIRECT, ZSYM(), 4));
    chip.chip.add_intent(std::move(pll));
    chip.chip.add_block(BCM_HPATH::from_text("pll_x0_y0"), ZSYM("pll"), 0, 0, 0); // not assembled: skipped
    chip.chip.get_device()->add_rpi_port(ZGL::UID32(1), BCM_HPATH::from_text("lab_x1_y1"), "in0",
                                         "re_lab_x1_y1_in0", "io_x0_y1_out");
    chip.chip.rpi_of(BCM_HPATH::from_text("lab_x1_y1"))->set_rpi_bit(ZGL::UID32(1), true);
    chip.chip.get_device()->add_rpi_port(ZGL::UID32(2), BCM_HPATH::from_text("lab_x1_y1"), "in1", "m", "s");
    PROJECT project(chip.chip);
    testing::internal::CaptureStdout();
    const int handle = state().assemble_project(&project);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNING: rpi bit for port in1 on block lab_x1_y1 is not set!\n");
    // normal (0), ON (3), mask bit 0 (8), ON's second image bit (record bit 16), the RPI bit 200.
    EXPECT_EQ(set_cram_bits(state().get_device(handle)), (std::vector<unsigned>{0, 3, 8, 16, 200}));
    EXPECT_EQ(zen_test::debug_lines_of("ASM2").front(), "NYI: dump_asmre");

    // An RPI mux the library does not name, and a block type no library knows: the project's mistakes,
    // refused by the check before either pass, naming the block and the name.
    chip.chip.rpi_of(BCM_HPATH::from_text("lab_x1_y1"))->set_rpi_bit(ZGL::UID32(2), true);
    const auto refusal = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const MSG_USER_ERROR_EXCEPTION& e) {
            return std::string(e.what());
        }
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal([&] { state().assemble_project(&project); }),
              "block configuration of ombrex5: port in1 of block lab_x1_y1 names the routing mux m, which the "
              "device type's library does not list");
    CHIP other;
    auto dsp = std::make_unique<DBCM_INTENT>(ZSYM("dsp"));
    other.chip.add_intent(std::move(dsp));
    other.chip.add_block(BCM_HPATH::from_text("dsp_x5_y1"), ZSYM("dsp"), 5, 1, 0);
    PROJECT other_project(other.chip);
    EXPECT_EQ(refusal([&] { state().assemble_project(&other_project); }),
              "block configuration of ombrex5: block dsp_x5_y1 is of type dsp, which the device type's library "
              "does not list");
}

TEST_F(Asm2AssemblyTest, UnknownUidsAreSkippedWithTenWarningsAtMost) {
    zen_test::SCOPED_SWITCH populate("asm2_populate_missing_attributes", "on");
    CHIP chip;
    for (int i = 0; i < 12; ++i)
        chip.lab("elsewhere_" + std::to_string(i), 10 + i);
    chip.lab("lab_x2_y1", 2);
    PROJECT project(chip.chip);
    testing::internal::CaptureStdout();
    const int handle = state().assemble_project(&project);
    const std::string out = testing::internal::GetCapturedStdout();
    int lines = 0;
    for (std::size_t at = out.find("== WARNING: UNKNOWN UID = "); at != std::string::npos;
         at = out.find("== WARNING: UNKNOWN UID = ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 10);
    EXPECT_NE(out.find("== WARNING: UNKNOWN UID = elsewhere_0 (Skipping)\n"), std::string::npos);
    // The known block is written at its address (32): arith sets record bits 1 and 2.
    const std::vector<unsigned> bits = set_cram_bits(state().get_device(handle));
    EXPECT_EQ(bits.front(), 33u);
}

// A block path below the top (top|lab_x2_y1) names its block by its last component, the block's UID; a
// block whose UID the device does not know is refused by its path before any SOF is written, rather
// than left out of it.
TEST_F(Asm2AssemblyTest, AHierarchicalBlockPathFindsItsBlockAndAnUnknownBlockIsRefused) {
    CHIP chip;
    chip.lab("top|lab_x2_y1", 2);
    PROJECT project(chip.chip);
    const int handle = state().assemble_project(&project);
    EXPECT_EQ(set_cram_bits(state().get_device(handle)).front(), 33u);

    CHIP other;
    other.lab("top|nowhere", 7);
    PROJECT other_project(other.chip);
    try {
        state().assemble_project(&other_project);
        ADD_FAILURE() << "an unknown block was assembled";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("block \"top|nowhere\": the device "), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(" has no block of UID nowhere; no SOF written"),
                  std::string::npos)
            << e.what();
    }
}

// A routing network of two nodes: node 1 drives node 2 through group 0 (bits 10, 11 and the sentinel);
// node 2 excludes groups 0 and 1 (bits 11, 12; 12, 13).
class ROUTES final : public ASM2_IROUTE_INFO {
public:
    std::uint32_t get_global_id(DKRN_GRAPH_TYPE, const ZGL::UID32& uid) const override { return uid.value(); }
    std::int32_t get_destination_bit_group(std::uint32_t from, std::uint32_t to) const override {
        return from == 1 && to == 2 ? 0 : -1;
    }
    std::int32_t get_num_exclusion_groups(std::uint32_t node) const override { return node == 2 ? 2 : 0; }
    std::int32_t get_exclusion_bit_group(std::uint32_t, std::int32_t i) const override { return i; }
    std::int32_t get_num_bits_in_group(std::uint32_t node, std::uint32_t) const override { return node == 1 ? 3 : 2; }
    std::int32_t get_flat_address(std::uint32_t node, std::uint32_t group, std::uint32_t i) const override {
        if (node == 1)
            return i == 2 ? 0x0FFFFFFA : static_cast<std::int32_t>(10 + i);
        return static_cast<std::int32_t>(11 + group + i);
    }
    bool is_encoded_bit_high(std::uint32_t, std::uint32_t, std::uint32_t) const override { return false; }
    bool is_data_loaded() const override { return true; }
    bool load_data() override { return true; }
};

class RECORDER final : public ASM2_CRF_IROUTING_LISTENER {
public:
    void set_bit(std::uint32_t address, bool value) override { writes.emplace_back(address, value); }
    std::vector<std::pair<std::uint32_t, bool>> writes;
};

TEST_F(Asm2AssemblyTest, RoutingSetsTheDestinationGroupAndClearsExclusionsOnce) {
    ROUTES routes;
    RECORDER recorder;
    std::unique_ptr<ASM2_CRF_IROUTING> routing(bitsnext_create_crf_irouting(routes));
    routing->set_listener(&recorder);
    routing->route(1, 2);
    using W = std::pair<std::uint32_t, bool>;
    EXPECT_EQ(recorder.writes, (std::vector<W>{{10, true}, {11, true}, {0xFFFFFFFAu, true}, {12, false}, {13, false}}));
    recorder.writes.clear();
    routing->route(3, 2); // no destination group: only the exclusions, each address once
    EXPECT_EQ(recorder.writes, (std::vector<W>{{11, false}, {12, false}, {13, false}}));
}

} // namespace
