// The query printer of ::zentor::asm2 and its pattern sets, over a fixture type library: device "d" with
// block types "x" (bits a, b, c) and "y", block "u" of type x whose last bit lies beyond the CRAM.
#include "asm2_fixture.h"

#include "asm2_pattern_set.h"
#include "asm2_url.h"

#include "bitsmodel/asmm_instance.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using asm2_test::ASM2_TEST;

const char* const FIXTURE_LIBRARY = R"({
  "format": 1, "name": "d", "family": "fixfam",
  "block_types": [
    {"name": "x", "image_size": 3,
     "attributes": [{"name": "x/mode", "kind": "symbol", "id": 1, "values": ["on"]}],
     "bits": [0, 1, 2], "bit_names": ["a", "b", "c"]},
    {"name": "y", "image_size": 1, "attributes": [], "bits": [0]}
  ],
  "devices": [
    {"name": "d", "id": 1, "icd_name": "d_icd",
     "geometry": [{"cram_data_width": 8, "cram_address_width": 1, "cff_width": 4},
                  {"cram_data_width": 8, "cram_address_width": 1, "cff_width": 4}],
     "blocks": [{"uid": "u", "type": "x", "bit_address": 0},
                {"uid": "v", "type": "y", "bit_address": 4},
                {"uid": "w", "type": "x", "bit_address": 5, "spare_row": true}]}
  ]
})";

// The library as read, except that block u begins at CRAM bit 6, so its bit c (address 8) lies beyond
// the CRAM's 8 bits: the data files cannot say so, the printer must still answer.
class FIXTURE_FACTORY final : public ASMM_ITYPE_FACTORY {
public:
    explicit FIXTURE_FACTORY(std::unique_ptr<ASMM_ITYPE_FACTORY> inner) : m_inner(std::move(inner)) {
        m_device = *m_inner->find_device_type(m_inner->get_symbol_table().lookup("d"));
        m_device.blocks[0].bit_address = 6;
    }
    const std::string& get_name() const override { return m_inner->get_name(); }
    const ASMM_SYMBOL_TABLE& get_symbol_table() const override { return m_inner->get_symbol_table(); }
    const ASMM_DEVICE_CATALOGUE& get_device_catalogue() const override {
        return m_inner->get_device_catalogue();
    }
    const ASMM_DEVICE_TABLE& get_device_table() const override { return m_inner->get_device_table(); }
    ASMM_SYMBOL get_family() const override { return m_inner->get_family(); }
    const std::string& get_bcm2bits_family() const override { return m_inner->get_bcm2bits_family(); }
    const ASMM_DEVICE_TYPE* find_device_type(const ASMM_SYMBOL& name) const override {
        return name == m_device.name ? &m_device : nullptr;
    }
    const ASMM_BLOCK_TYPE* find_block_type(const ASMM_SYMBOL& name) const override {
        return m_inner->find_block_type(name);
    }
    const std::vector<ASMM_BLOCK_TYPE>& get_block_types() const override {
        return m_inner->get_block_types();
    }

private:
    std::unique_ptr<ASMM_ITYPE_FACTORY> m_inner;
    ASMM_DEVICE_TYPE m_device;
};

class Asm2UrlTest : public ASM2_TEST {
protected:
    void SetUp() override {
        ASM2_TEST::SetUp();
        // One file per test: the tests of this suite run side by side.
        const std::string file = ::testing::TempDir() + "asm2_url_fixture_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ddb";
        std::ofstream(file) << FIXTURE_LIBRARY;
        std::string error;
        std::unique_ptr<ASMM_ITYPE_FACTORY> library =
            ASMM_TYPE_FACTORY_REGISTRY::load_type_library(file, &error);
        std::remove(file.c_str());
        ASSERT_TRUE(library) << error;
        bitsfactory_get_type_factory_registry().install_factory(
            "d", std::make_unique<FIXTURE_FACTORY>(std::move(library)));
    }

    // Device d opened as handle 0, bit a of block u set, bit b clear.
    void open_d() {
        ASSERT_EQ(state().open_device("d"), 0);
        ASMM_BLOCK_DEVICE* device =
            state().get_device(0)->get_block_model_device(*state().get_instance()->get_model_instance());
        device->write_cram_bit(6, true);
        device->write_cram_bit(7, false);
    }

    std::string print(const std::string& query, bool* matched = nullptr) {
        std::ostringstream out;
        ASM2_URL_PRINTER printer(state());
        const bool result = printer.print(out, query.c_str());
        if (matched != nullptr)
            *matched = result;
        return out.str();
    }
};

// A pattern set of one pattern; the action keeps the last match.
struct RECORDER final : ASM2_IACTION {
    void run(ASM2_IMATCH& match) override {
        ++runs;
        last.length = match.length;
        last.strings = match.strings;
        last.integers = match.integers;
    }
    int runs = 0;
    ASM2_MATCH last;
};

TEST(Asm2PatternSetTest, TokensCaptureInOrderAndAPatternMatchesOnlyTheWholeQuery) {
    struct CASE {
        const char* pattern;
        const char* query;
        bool matches;
        std::vector<std::string> strings;
        std::vector<std::int32_t> integers;
    };
    const CASE cases[] = {
        {"/devices/~S", "/devices/abc", true, {"abc"}, {-1}},
        {"/devices/~S", "/devices/abc/blocks", false, {}, {}},
        {"/devices/~S", "/devices/", false, {}, {}},
        {"/devices/~S/blocks", "/devices//blocks", true, {""}, {-1}},
        {"/sof/~I", "/sof/12", true, {""}, {12}},
        {"/sof/~I", "/sof/x", false, {}, {}},
        {"/sof/~I", "/sof/", false, {}, {}},
        {"/sof/~I", "/sof/99999999999", true, {""}, {2147483647}},
        {"/sof/~I/~S", "/sof//x", false, {}, {}},
        {"/sof/~I/~S/bits/~A", "/sof/0/u/bits/a/b", true, {"", "u", "a/b"}, {0, -1, -1}},
        {"", "", true, {}, {}},
        {"/x", "", false, {}, {}},
        {"/devices", "/Devices", false, {}, {}},
    };
    for (const CASE& c : cases) {
        std::unique_ptr<ASM2_IPATTERN_SET> set(asm2_create_pattern_set());
        RECORDER action;
        set->add_pattern(c.pattern, &action);
        EXPECT_EQ(set->match(c.query), c.matches) << c.pattern << " / " << c.query;
        EXPECT_EQ(action.runs, c.matches ? 1 : 0) << c.pattern << " / " << c.query;
        if (c.matches) {
            EXPECT_EQ(action.last.strings, c.strings) << c.pattern << " / " << c.query;
            EXPECT_EQ(action.last.integers, c.integers) << c.pattern << " / " << c.query;
            EXPECT_EQ(action.last.length, static_cast<std::int32_t>(std::string(c.query).size()));
        }
    }
}

TEST(Asm2PatternSetTest, FirstCompleteMatchWinsAndOnlyAReachedBadTokenIsAnError) {
    std::unique_ptr<ASM2_IPATTERN_SET> set(asm2_create_pattern_set());
    RECORDER blocks, block, none;
    set->add_pattern("/devices/~S/blocks", &blocks);
    set->add_pattern("/devices/~S/~S", &block);
    set->set_default_action(&none);
    EXPECT_TRUE(set->match("/devices/d/blocks"));
    EXPECT_EQ(blocks.runs, 1);
    EXPECT_EQ(block.runs, 0);
    EXPECT_TRUE(set->match("/devices/d/x"));
    EXPECT_EQ(block.runs, 1);
    EXPECT_FALSE(set->match("devices"));
    EXPECT_EQ(none.runs, 1);
    EXPECT_EQ(none.last.length, -1);
    EXPECT_TRUE(none.last.strings.empty());

    for (const char* bad : {"x~", "x~Q"}) {
        std::unique_ptr<ASM2_IPATTERN_SET> malformed(asm2_create_pattern_set());
        RECORDER action;
        malformed->add_pattern(bad, &action);
        EXPECT_INTERNAL_ERROR(malformed->match("xyz"), std::string("Illegal Pattern: ") + bad, "ASM2");
        EXPECT_FALSE(malformed->match("abc"));
    }
}

TEST_F(Asm2UrlTest, DeviceQueriesAnswerFromTheTypeLibrary) {
    const std::pair<const char*, const char*> cases[] = {
        {"/devices", "d\nombrex5\n"},
        {"/devices/d/info", "Name = d\nFamily = fixfam\nICD Name = d_icd\n"},
        {"/devices/d/dimensions", "cff_width = 4\ncram_data_width = 8\ncram_add_width = 1\n"},
        {"/devices/d/blocks", "x\ny\n"},
        {"/devices/d",
         "Info = {\nName = d\nFamily = fixfam\nICD Name = d_icd\n}\nDimensions = {\ncff_width = 4\n"
         "cram_data_width = 8\ncram_add_width = 1\n}\nBlocks = {\nx\ny\n}\n"},
        {"/devices/d/x", "Number of Attributes = 1\nNumber of Bits = 3\n"},
        {"/devices/d/x/attributes", "x/mode\n"},
        {"/devices/d/x/bits", "a\nb\nc\n"},
        // w is of type x but in a spare row.
        {"/devices/d/x/uids", "u\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print(c.first), c.second) << c.first;
}

TEST_F(Asm2UrlTest, SofQueriesReadTheOpenedDevicesBits) {
    open_d();
    EXPECT_EQ(print("/sof/0/u"), "Bits = {\na = 1\n b = 0\n c = X\n}\n");
    EXPECT_EQ(print("/sof/0/u/bits"), "a = 1\n b = 0\n c = X\n");
    EXPECT_EQ(print("/sof/0/u/bits/b"), "0");
    EXPECT_EQ(print("/sof/0/u/bits/a"), "1");
    EXPECT_EQ(print("/sof/0"),
              "Device Info = {\nName = d\nFamily = fixfam\nICD Name = d_icd\n}\n"
              "Device Dimensions = {\ncff_width = 4\ncram_data_width = 8\ncram_add_width = 1\n}\n");
}

TEST_F(Asm2UrlTest, QueriesThatCannotBeAnsweredStopNamingWhatIsMissing) {
    const std::pair<const char*, std::string> before_open[] = {
        {"/devices/zz", "Unknown device name: zz"}, {"/devices/zz/blocks", "Unknown device name: zz"},
        {"/devices/d/q", "Unknown block type q"},   {"/devices/d/q/uids", "Unknown block type = q"},
        {"/sof/0", "asm2 instance not available"},
    };
    for (const auto& c : before_open)
        EXPECT_INTERNAL_ERROR(print(c.first), c.second, "ASM2");
    open_d();
    state().open_device("d");
    state().close(1);
    const std::pair<const char*, std::string> after_open[] = {
        {"/sof/1", "device 1 not opened"},
        {"/sof/0/nope", "uid nope is unknown"},
        {"/sof/0/x", "uid x does not name block"},
        {"/sof/0/w", "uid w is in a spare row"},
        {"/sof/0/u/bits/zz", "bitname zz unknown"},
        {"/sof/0/u/bits/x", "bitname x unknown"},
        {"/sof/0/u/attributes", "Not Yet Implemented"},
        {"/sof/0/u/attributes/x", "Not Yet Implemented"},
        {"/sof/0/u/block", "Not Yet Implemented"},
    };
    for (const auto& c : after_open)
        EXPECT_INTERNAL_ERROR(print(c.first), c.second, "ASM2");
    EXPECT_THROW(print("/sof/7"), std::out_of_range);
}

TEST_F(Asm2UrlTest, AQueryOfNoPatternListsTheThirteenQueriesWithTheirHelpAtOneColumn) {
    for (const char* query : {"devices", "", "/devices/", "/sof/"}) {
        bool matched = true;
        const std::string text = print(query, &matched);
        EXPECT_FALSE(matched) << query;
        const std::string head =
            std::string("print(") + query + ") failed to find a matching pattern\nAvailable Patterns:\n";
        ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
        std::istringstream lines(text.substr(head.size()));
        std::vector<std::string> help;
        for (std::string line; std::getline(lines, line);)
            help.push_back(line);
        ASSERT_EQ(help.size(), 14u) << text;
        EXPECT_EQ(help.back(), "");
        for (std::size_t i = 0; i < 13; ++i)
            EXPECT_EQ(help[i].find("- "), 37u) << help[i];
        EXPECT_EQ(help[0], "/devices                             - list all available devices");
        EXPECT_EQ(help[6], "/devices/<device>/<block>/attributes - print attribute names in <block>");
        EXPECT_EQ(help[12], "/sof/<index>/<uid>/bits/<bitname>    - print bit value");
    }
}

} // namespace
