// The memory table, the logical memories and the memory-content panel.
#include "rpt_memory.h"
#include "rpt_panel_fixture.h"

#include "atomfam_rlx/cdb_atom_lutram_slice.h"
#include "atomsettings/cga_interface.h"
#include "netcore/cdb_ram_slice_info.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_ram_util.h"
#include "ramcheck/rutil_ram_estimator.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_texts.h"

#include <algorithm>
#include <functional>

using namespace rpt_test;

namespace {

constexpr int PORT_A_OUT = 41, PORT_B_OUT = 42;

CUT_RAM_MODE mode_of(std::initializer_list<int> flags) {
    CUT_RAM_MODE mode;
    for (int flag : flags)
        mode.set(static_cast<CDB_RAM_FLAG_ENUM>(flag));
    return mode;
}

CDB_RAM_SLICE_INFO slice(const std::string& logical, ulong32 width, ulong32 depth, ulong32 bit, ulong32 first,
                         ulong32 last) {
    CDB_RAM_SLICE_INFO s;
    s.set_logical_name(hdb_make_instance_name(logical));
    s.set_logical_shape(width, depth);
    s.set_bit_number(bit);
    s.set_address_range(first, last);
    return s;
}

class MemoryTablesTest : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device([](DEV_DEVICE_DATA& d) {
            DEV_ELEMENT_DESC& m512 = d.add_element(static_cast<DEV_ELEMENT_ENUM>(259));
            m512.set_string_data(0, "M512");
            m512.set_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS, 576);
            DEV_ELEMENT_DESC& m4k = d.add_element(static_cast<DEV_ELEMENT_ENUM>(260));
            m4k.set_string_data(0, "M4K");
            m4k.set_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS, 4608);
            add_gid(d, 10, 260, "M4K_X1_Y1");
            add_gid(d, 11, 259, "M512_X2_Y1");
        });
        build_chip();
    }

    // A RAM block whose port-A data outputs (one per slice, bit i at literal index i) hold the slices.
    CDB_ATOM_NODE* ram(const std::string& name, const std::vector<CDB_RAM_SLICE_INFO>& slices,
                       std::initializer_list<int> port_a_flags = {4}) {
        CDB_ATOM_NODE* block = atom(RAM, name);
        CUT_RAM_UTIL::set_ram_mode(block, 0, mode_of(port_a_flags));
        for (std::size_t i = 0; i < slices.size(); ++i) {
            CDB_ATOM_OTERM* data = block->add_output_term(out(PORT_A_OUT), static_cast<unsigned short>(i));
            CUT_RAM_UTIL::set_slice_info(data, slices[i]);
        }
        return block;
    }

    std::unique_ptr<RDB_TABLE_OBJECT> memory_table() {
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector().collect_memory_table());
    }
};

TEST_F(MemoryTablesTest, RowsMergeTheBlocksOfOneLogicalMemory) {
    // Three blocks of "mem": two at different locations, the third at the first one's location.
    CDB_ATOM_NODE* first = ram("b0", {slice("top|mem", 2, 256, 0, 0, 255)});
    m_builder->set_location(first, 10, 260);
    CUT_RAM_UTIL::set_target_block_type(first, 1);
    CDB_ATOM_NODE* second = ram("b1", {slice("top|mem", 2, 256, 1, 0, 255)});
    m_builder->set_location(second, 11, 259);
    CDB_ATOM_NODE* third = ram("b2", {slice("top|mem", 2, 256, 1, 0, 255)});
    m_builder->set_location(third, 10, 260);
    // Unplaced ROM of the first kind (the default): the estimator counts it there.
    ram("other", {slice("top|other", 1, 16, 0, 0, 15)}, {1});

    std::unique_ptr<RDB_TABLE_OBJECT> table = memory_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), std::string("Fitter ") + RDB_MEMORY_TABLE_NAME);
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_NAME),
              (std::vector<std::string>{RDB_TBLE_HDR_NAME, "mem", "other"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_MODE),
              (std::vector<std::string>{RDB_TBLE_HDR_MODE, RDB_RAM_MODE_SINGLE_PORT, RDB_RAM_MODE_ROM}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_LOCATION),
              (std::vector<std::string>{RDB_TBLE_HDR_LOCATION, "M4K_X1_Y1, M512_X2_Y1", RDB_UNASSIGNED}));
    // The first block by its target block type (1: the second kind), the second by its location element.
    EXPECT_EQ(column_of(table.get(), "M512s"), (std::vector<std::string>{"M512s", "1", "1"}));
    EXPECT_EQ(column_of(table.get(), "M4Ks"), (std::vector<std::string>{"M4Ks", "1", "0"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_PORTA_WIDTH),
              (std::vector<std::string>{RDB_TBLE_HDR_PORTA_WIDTH, "2", "1"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_PORTB_WIDTH),
              (std::vector<std::string>{RDB_TBLE_HDR_PORTB_WIDTH, RDB_NONE, RDB_NONE}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_IMPL_PORTA_WIDTH),
              (std::vector<std::string>{RDB_TBLE_HDR_IMPL_PORTA_WIDTH, "2", "1"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_SIZE),
              (std::vector<std::string>{RDB_TBLE_HDR_SIZE, "512", "16"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_MIF),
              (std::vector<std::string>{RDB_TBLE_HDR_MIF, "None", "None"}));
    EXPECT_EQ(table->get_footer().rfind("Note: Fitter may spread logical memories", 0), 0u);
    // Every row has the header's cells.
    for (const auto& row : texts_of(table.get()))
        EXPECT_EQ(row.size(), texts_of(table.get())[0].size());
}

TEST_F(MemoryTablesTest, EstimatedBlocksAreOfTheKindTheRamWasMappedTo) {
    struct CASE {
        const char* name;
        int block_type;
        int target;    // -1: not chosen
        ulong32 depth; // of a 2-bit wide memory
        const char* type;
        const char* m512s;
        const char* m4ks;
    };
    const CASE cases[] = {
        {"small", 0, -1, 512, "M512", "2", "0"},            // 1024 bits in blocks of 576
        {"mid", 1, -1, 512, "M4K", "0", "1"},               // the same bits in one block of 4608
        {"big", 1, -1, 4096, "M4K", "0", "2"},              // 8192 bits
        {"auto", 3, 0, 16, RDB_RAM_BLKTYPE_AUTO, "1", "0"}, // automatic: the chosen target
        {"unchosen", 3, -1, 16, RDB_RAM_BLKTYPE_AUTO, "0", "1"},
    };
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* block =
            ram(c.name, {slice(std::string("top|") + c.name, 2, c.depth, 0, 0, c.depth - 1)});
        CUT_RAM_UTIL::set_block_type(block, c.block_type);
        if (c.target >= 0)
            CUT_RAM_UTIL::set_target_block_type(block, c.target);
    }

    std::unique_ptr<RDB_TABLE_OBJECT> table = memory_table();
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> names = column_of(table.get(), RDB_TBLE_HDR_NAME);
    const std::vector<std::string> types = column_of(table.get(), RDB_TBLE_HDR_TYPE);
    const std::vector<std::string> m512s = column_of(table.get(), "M512s");
    const std::vector<std::string> m4ks = column_of(table.get(), "M4Ks");
    ASSERT_EQ(names.size(), std::size(cases) + 1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t row =
            static_cast<std::size_t>(std::find(names.begin(), names.end(), c.name) - names.begin());
        ASSERT_LT(row, names.size());
        EXPECT_EQ(types[row], c.type);
        EXPECT_EQ(m512s[row], c.m512s);
        EXPECT_EQ(m4ks[row], c.m4ks);
    }
}

TEST_F(MemoryTablesTest, DesignWithoutRamGivesAHeaderOnlyTableAndNoDeviceNoTable) {
    std::unique_ptr<RDB_TABLE_OBJECT> table = memory_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 1);
    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    EXPECT_EQ(memory_table(), nullptr);
}

TEST_F(MemoryTablesTest, LutramRowsCountTheCellsThatDriveLogic) {
    auto lutram = [&](const std::string& name, ulong32 bit, bool drives) {
        CDB_ATOM_NODE* cell = atom(LUTRAM, name);
        CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
        store.set_int(cell->get_id(), 5, static_cast<long32>(hdb_make_instance_name("top|lut")->get_id()));
        store.set_uint(cell->get_id(), 126, 32);
        store.set_uint(cell->get_id(), 127, 2);
        store.set_uint(cell->get_id(), 129, bit);
        store.set_uint(cell->get_id(), 130, 0);
        store.set_uint(cell->get_id(), 131, 31);
        CDB_ATOM_NODE* sink = atom(LCELL_COMB, name + "_sink");
        wire(cell, 3, sink, 0);
        if (drives)
            wire(sink, 9, atom(LCELL_FF, name + "_reg"), 19);
        else
            CUT_LCELL_UTIL::set_wire_lut(sink, true); // a wire LUT that feeds nothing
        return cell;
    };
    lutram("l0", 0, true);
    lutram("l1", 1, true);
    lutram("dangling", 0, false);

    std::unique_ptr<RDB_TABLE_OBJECT> table = memory_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_TYPE),
              (std::vector<std::string>{RDB_TBLE_HDR_TYPE, RDB_RAM_LUTRAM_NAME}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_IMPL_PORTB_WIDTH),
              (std::vector<std::string>{RDB_TBLE_HDR_IMPL_PORTB_WIDTH, "2"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_PORTA_IS_REG_INPUT),
              (std::vector<std::string>{RDB_TBLE_HDR_PORTA_IS_REG_INPUT, RDB_YES}));
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Lutram top|dangling not counted due to dangling output."),
        lines.end());
}

TEST_F(MemoryTablesTest, StructuredAsicLutramSlicesMergeByTheirLogicalMemory) {
    m_info.set_families(static_cast<DEV_FAMILY_ENUM>(8),
                        static_cast<DEV_FAMILY_ENUM>(8)); // that flow's family
    for (ulong32 bit : {0u, 1u}) {
        CDB_ATOM_NODE* cell = atom(378, "cell" + std::to_string(bit));
        CDB_RAM_SLICE_INFO s = slice("top|fx", 2, 8, bit, 0, 7);
        s.set_mif_name("UNUSED");
        cdb_set_lutram_slice_info(cell, s);
        wire(cell, PORT_B_OUT, atom(LCELL_FF, "reg" + std::to_string(bit)), 19);
    }
    std::unique_ptr<RDB_TABLE_OBJECT> table = memory_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_NAME), (std::vector<std::string>{RDB_TBLE_HDR_NAME, "fx"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_MIF), (std::vector<std::string>{RDB_TBLE_HDR_MIF, "None"}));
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_IMPL_PORTB_WIDTH),
              (std::vector<std::string>{RDB_TBLE_HDR_IMPL_PORTB_WIDTH, "2"}));
    // Each slice adds its 8 addresses.
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_IMPLEMENTATION_BITS),
              (std::vector<std::string>{RDB_TBLE_HDR_IMPLEMENTATION_BITS, "16"}));
}

TEST_F(MemoryTablesTest, BlocksWithDifferentDutyCycleModesShowMixed) {
    DMGR_UTILITY::destroy_device();
    build_device([](DEV_DEVICE_DATA& d) {
        d.m_basic.set_bool_data(121, true);
        d.m_basic.set_bool_data(122, true);
    });
    for (int mode : {1, 2}) {
        CDB_ATOM_NODE* block = ram("b" + std::to_string(mode), {slice("top|mem", 2, 4, mode - 1, 0, 3)});
        CGA_SETTING_STORE::get().set_enum(block->get_id(), 125, mode);
    }
    std::unique_ptr<RDB_TABLE_OBJECT> table = memory_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_DCD_MODE),
              (std::vector<std::string>{RDB_TBLE_HDR_DCD_MODE, "Mixed"}));
}

// ---- logical memories ----

TEST_F(MemoryTablesTest, LogicalMemoryKeepsItsShapeAndChecksItsIndexes) {
    RPT_LOGICAL_MEMORY memory(hdb_make_instance_name("top|mem"));
    EXPECT_EQ(memory.get_logical_name(), "top|mem");
    EXPECT_INTERNAL_ERROR(memory.get_value_at(0, 0), "m_data != 0", "RPT");

    memory.allocate_memory_content(3, 4);
    EXPECT_EQ(memory.get_width(), 3u);
    EXPECT_EQ(memory.get_depth(), 4u);
    memory.set_value_at(3, 2, static_cast<CDB_CAM_DATA_ENUM>(1));
    memory.allocate_memory_content(3, 4); // the same shape keeps what was written
    EXPECT_EQ(memory.get_value_at(3, 2), 1);
    EXPECT_EQ(memory.get_value_at(0, 0), 0);
    EXPECT_INTERNAL_ERROR(memory.get_value_at(4, 0), "address < m_depth", "RPT");
    EXPECT_INTERNAL_ERROR(memory.set_value_at(0, 3, static_cast<CDB_CAM_DATA_ENUM>(1)),
                          "bit_number < m_data_width", "RPT");
    EXPECT_INTERNAL_ERROR(memory.allocate_memory_content(4, 4), "Logical memory map is messed up!", "RPT");
    EXPECT_INTERNAL_ERROR(memory.allocate_memory_content(3, 5), "Logical memory map is messed up!", "RPT");

    RPT_LOGICAL_MEMORY nameless(nullptr);
    EXPECT_EQ(nameless.get_logical_name(), "NO_NAME");
}

TEST_F(MemoryTablesTest, ContentIsReassembledWordByWordFromTheSlices) {
    // One atom holds both bits of a 2 x 4 memory; its content is bit-major: bit b of word w at w + b x 4.
    CDB_ATOM_NODE* block = ram("b", {slice("top|rom", 2, 4, 0, 0, 3), slice("top|rom", 2, 4, 1, 0, 3)}, {1});
    CUT_RAM_UTIL::set_port_range(block, 0, 0, 3, 2);
    ZTL_BOOL_VECTOR content;
    content = "10110001"; // bit 0 (last char) first: bit 0 of words 0..3 = 1,0,0,0; bit 1 = 1,1,0,1
    CUT_RAM_UTIL::set_content(block, content);
    // Memories that give nothing: no initial-content flag, empty content, an encrypted source.
    ram("plain", {slice("top|plain", 1, 2, 0, 0, 1)}, {4});
    ram("empty", {slice("top|empty", 1, 2, 0, 0, 1)}, {2});
    CDB_ATOM_NODE* secret = ram("secret", {slice("top|secret", 1, 2, 0, 0, 1)}, {2});
    CUT_RAM_UTIL::set_content(secret, content);
    hdb_make_instance_name("top|secret")->set_from_encrypted_file(true);

    collector().collect_memory_contents();
    std::vector<RDB_MEMORY_OBJECT*> objects;
    collector().create_memory_objects(objects);
    ASSERT_EQ(objects.size(), 1u);
    std::unique_ptr<RDB_MEMORY_OBJECT> rom(objects[0]);
    EXPECT_EQ(rom->get_logical_name(), "top|rom");
    EXPECT_EQ(rom->get_address_width(), 2u);
    const int expected[4][2] = {{1, 1}, {0, 1}, {0, 0}, {0, 1}};
    for (ulong32 w = 0; w < 4; ++w)
        for (ulong32 b = 0; b < 2; ++b)
            EXPECT_EQ(rom->get_value_at(w, b), expected[w][b]) << "word " << w << " bit " << b;
}

TEST_F(MemoryTablesTest, AddressWidthFollowsTheDepth) {
    const ulong32 depths[][2] = {{1, 1}, {2, 1}, {5, 3}, {1024, 10}};
    for (const auto& depth : depths) {
        const std::string name = "top|m" + std::to_string(depth[0]);
        CDB_ATOM_NODE* block = ram("b" + std::to_string(depth[0]), {slice(name, 1, depth[0], 0, 0, 0)}, {2});
        ZTL_BOOL_VECTOR content;
        content = "1";
        CUT_RAM_UTIL::set_content(block, content);
    }
    collector().collect_memory_contents();
    std::vector<RDB_MEMORY_OBJECT*> objects;
    collector().create_memory_objects(objects);
    ASSERT_EQ(objects.size(), 4u);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->get_depth(), depths[i][0]);
        EXPECT_EQ(objects[i]->get_address_width(), depths[i][1]) << "depth " << depths[i][0];
        delete objects[i];
    }
}

TEST_F(MemoryTablesTest, SlicesThatDisagreeOnTheShapeStopTheRun) {
    for (ulong32 width : {2u, 3u}) {
        CDB_ATOM_NODE* block = ram("b" + std::to_string(width), {slice("top|mem", width, 4, 0, 0, 3)}, {2});
        ZTL_BOOL_VECTOR content;
        content = "1";
        CUT_RAM_UTIL::set_content(block, content);
    }
    EXPECT_INTERNAL_ERROR(collector().collect_memory_contents(), "Logical memory map is messed up!", "RPT");
}

TEST_F(MemoryTablesTest, NoInitialisedMemoryGivesNoObjects) {
    ram("plain", {slice("top|plain", 1, 2, 0, 0, 1)}, {4});
    collector().collect_memory_contents();
    std::vector<RDB_MEMORY_OBJECT*> objects{nullptr};
    EXPECT_TRUE(collector().create_memory_objects(objects).empty());
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No!! m_memory_list is empty."), lines.end());
}

TEST_F(MemoryTablesTest, ReportRunFilesOneContentObjectPerLogicalMemory) {
    for (const char* name : {"top|a", "top|b"}) {
        CDB_ATOM_NODE* block = ram(std::string(name).substr(4), {slice(name, 1, 2, 0, 0, 1)}, {2});
        ZTL_BOOL_VECTOR content;
        content = "10";
        CUT_RAM_UTIL::set_content(block, content);
    }
    RDB_REPORT report;
    auto* results = new RDB_FOLDER_OBJECT("Fitter");
    report.add_main_folder(results);
    report.set_current_folder(results);
    m_facade.script_current_report(&report);
    m_facade.script_family(FAMILY);
    {
        RPT_MANAGER manager(&m_facade);
        EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_MEMORY_CONTENTS, true), nullptr);
    }
    std::vector<std::string> filed;
    std::function<void(const RDB_FOLDER_OBJECT*)> walk = [&](const RDB_FOLDER_OBJECT* folder) {
        for (const RDB_OBJECT* object : *folder->get_object_list()) {
            if (const auto* memory = dynamic_cast<const RDB_MEMORY_OBJECT*>(object))
                filed.push_back(memory->get_logical_name());
            else if (const auto* sub = dynamic_cast<const RDB_FOLDER_OBJECT*>(object))
                walk(sub);
        }
    };
    walk(results);
    EXPECT_EQ(filed, (std::vector<std::string>{"top|a", "top|b"}));
}

} // namespace
