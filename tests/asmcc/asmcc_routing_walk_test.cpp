#include "asmcc_util_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <string>
#include <vector>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const auto T = [](int t) { return CDB_RE_TYPE(t); };
const auto IN5 = DB_INPUT_PORT_TYPE(5);
const auto OUT9 = DB_OUTPUT_PORT_TYPE(9);

// A current device whose routing elements (kind 300) are block-local when given a "name[index]".
class ROUTING_TEST : public CONTEXT_TEST {
protected:
    void SetUp() override {
        CONTEXT_TEST::SetUp();
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(DEV_FAMILY_ENUM(6), "F6");
        device = &builder.add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(6), "D7");
        device->add_element(DEV_ELEMENT_ENUM(300));
        device->m_has_fx = true;
        device->m_fx_cells.push_back(DEV_FX_CELL_RECORD{"cell0", DEV_FX_RECORD_ENUM(5), 1});
        device->m_fx_cells.push_back(DEV_FX_CELL_RECORD{"cell1", DEV_FX_RECORD_ENUM(2), 1});
        builder.add_part(DEV_PART_ENUM(1), "P1", DEV_DEVICE_ENUM(7));
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
    }
    void TearDown() override {
        DMGR_UTILITY::destroy_device();
        CONTEXT_TEST::TearDown();
    }
    void make_current() { ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(1))); }

    // A routing element with a gid on the die; a non-empty blc name makes it block-local.
    CDB_RE_NODE* element(int type, const std::string& blc = "") {
        const ulong32 gid = next_gid++;
        DEV_GID_RECORD* record = device->add_gid(gid, DEV_ELEMENT_ENUM(300));
        record->location[DEV_LOCATION_INDEX] = static_cast<long32>(gid);
        if (!blc.empty())
            device->m_blc.push_back(
                DEV_BLC_RECORD{DEV_ELEMENT_ENUM(300), gid, DEV_ELEMENT_ENUM(40), "in", blc});
        return rb.add_node(type, gid);
    }
    // An atom with its own routing element (an input at place 0, an output at place 0).
    CDB_ATOM_NODE* atom(const std::string& name, CDB_RE_NODE** re_node) {
        CDB_ATOM_NODE* a = ab.add_atom(1, name);
        *re_node = rb.add_node(50, next_gid++, a);
        return a;
    }
    // src drives dst at the atom level and through the routing chain at the routing level.
    CDB_ATOM_ITERM* wire(CDB_ATOM_NODE* src, CDB_RE_NODE* src_re, CDB_ATOM_NODE* dst, CDB_RE_NODE* dst_re,
                         const std::vector<CDB_RE_NODE*>& between) {
        CDB_ATOM_ITERM* iterm = ab.connect(src, OUT9, 0, dst, IN5, 0);
        std::vector<CDB_RE_NODE*> chain{src_re};
        chain.insert(chain.end(), between.begin(), between.end());
        chain.push_back(dst_re);
        rb.connect_chain(chain);
        return iterm;
    }

    DEV_DEVICE_DATA* device = nullptr;
    ulong32 next_gid = 10;
    CDB_ATOM_NETLIST atoms;
    CDB_ATOM_NETLIST_BUILDER ab{atoms};
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER rb{routing};
};

TEST_F(ROUTING_TEST, InputPathNeverReportsTheDriverAndStopsAfterABoundary) {
    CDB_RE_NODE *src_re, *dst_re;
    CDB_ATOM_NODE* src = atom("src", &src_re);
    CDB_ATOM_NODE* dst = atom("dst", &dst_re);
    CDB_RE_NODE* boundary = element(445, "bnd[0]");
    CDB_RE_NODE* above_driver = element(201, "clk[3]");
    CDB_RE_NODE* driver = element(200, "clk[3]");
    wire(src, src_re, dst, dst_re, {boundary, above_driver, driver});
    make_current();

    const struct {
        int type;
        const char* name;
        long32 index;
        bool stop_at_boundary;
        bool found;
        unsigned long found_index;
    } cases[] = {
        {200, "clk", -1, false, false, 77}, // only the driver has it
        {201, "clk", -1, true, true, 3},       {201, "clk", 3, true, true, 3},
        {201, "clk", 4, true, false, 77},      {201, "clkx", -1, true, false, 77},
        {445, "bnd", 0, true, true, 0},        // a boundary element itself
        {50, "", -1, true, false, 77},         // stopped after the boundary
        {50, "", -1, false, true, 0xFFFFFFFF}, // the source node at the top is compared
    };
    for (const auto& c : cases) {
        unsigned long found_index = 77;
        EXPECT_EQ(asmcc_check_for_specific_re_on_input_path(dst, IN5, 0, T(c.type), c.name, c.index,
                                                            c.stop_at_boundary, &found_index),
                  c.found)
            << c.type << " " << c.name;
        EXPECT_EQ(found_index, c.found_index) << c.type << " " << c.name;
    }
    EXPECT_TRUE(asmcc_check_for_specific_re_on_input_path(dst, IN5, 0, T(201), "clk", -1, true, nullptr));
    // A missing, open or constant input gives false without a walk.
    ab.tie_vcc(dst, DB_INPUT_PORT_TYPE(6), 0);
    dst->add_input_term(DB_INPUT_PORT_TYPE(7), 0);
    for (int port : {6, 7, 8})
        EXPECT_FALSE(asmcc_check_for_specific_re_on_input_path(dst, DB_INPUT_PORT_TYPE(port), 0, T(50), "",
                                                               -1, false, nullptr));
    std::vector<CDB_RE_NODE*> re_s;
    EXPECT_FALSE(asmcc_find_core_res_to_input(dst, DB_INPUT_PORT_TYPE(6), 0, re_s));
    EXPECT_TRUE(re_s.empty());

    // The core search gives the node just below the first core boundary element.
    EXPECT_TRUE(asmcc_find_core_res_to_input(dst, IN5, 0, re_s));
    EXPECT_EQ(re_s, std::vector<CDB_RE_NODE*>{above_driver});
    EXPECT_INTERNAL_ERROR(asmcc_find_core_res_to_input(dst, IN5, 0, re_s), "re_s.size() == 1", TAG);
}

TEST_F(ROUTING_TEST, CoreSearchTakesTheDriverRightBelowACoreBoundary) {
    CDB_RE_NODE *src_re, *dst_re;
    CDB_ATOM_NODE* src = atom("src", &src_re);
    CDB_ATOM_NODE* dst = atom("dst", &dst_re);
    CDB_RE_NODE* core = element(786);
    CDB_RE_NODE* driver = element(200);
    wire(src, src_re, dst, dst_re, {core, driver});
    make_current();
    std::vector<CDB_RE_NODE*> re_s;
    EXPECT_TRUE(asmcc_find_core_res_to_input(dst, IN5, 0, re_s));
    EXPECT_EQ(re_s, std::vector<CDB_RE_NODE*>{driver});
    // 786 is a core boundary but not a boundary of the input-path check.
    EXPECT_TRUE(asmcc_check_for_specific_re_on_input_path(dst, IN5, 0, T(50), "", -1, true, nullptr));
}

TEST_F(ROUTING_TEST, WalksOverARoutingLoopEnd) {
    CDB_RE_NODE *src_re, *dst_re;
    atom("src", &src_re);
    CDB_ATOM_NODE* dst = atom("dst", &dst_re);
    CDB_ATOM_NODE* src = ab.atom("src");
    ab.connect(src, OUT9, 0, dst, IN5, 0);
    // The driver hangs below a loop of two elements; nothing above is a source node.
    CDB_RE_NODE* a = element(200, "a[0]");
    CDB_RE_NODE* b = element(200, "b[0]");
    CDB_RE_NODE* driver = element(200, "d[0]");
    rb.connect_chain({a, b}, true);
    rb.connect(b, driver);
    rb.connect(driver, dst_re);
    make_current();
    EXPECT_FALSE(asmcc_check_for_specific_re_on_input_path(dst, IN5, 0, T(201), "x", -1, false, nullptr));
    unsigned long found_index = 0;
    EXPECT_TRUE(asmcc_check_for_specific_re_on_input_path(dst, IN5, 0, T(200), "a", -1, false, &found_index));
    std::vector<CDB_RE_NODE*> re_s;
    EXPECT_FALSE(asmcc_find_core_res_to_input(dst, IN5, 0, re_s));
    EXPECT_EQ(asmcc_get_source_atom_oterm(driver->get_single_oterm()), nullptr);
    EXPECT_INTERNAL_ERROR(asm_is_direct_connection(dst, dst->get_input_term_by_type(IN5, 0)),
                          "source_atom == source_re->get_atom()", TAG);

    // A fan-out loop: a -> b -> a, searched from a's output.
    CDB_RE_NODE* found = nullptr;
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    EXPECT_FALSE(asmcc_trace_fanout(a->get_single_oterm(), T(201), "x", -1, found_index, &found, block));
    EXPECT_EQ(found, nullptr);
}

TEST_F(ROUTING_TEST, FanOutSearchIsDepthFirst) {
    CDB_RE_NODE *src_re, *dst_re, *far_re;
    CDB_ATOM_NODE* src = atom("src", &src_re);
    CDB_ATOM_NODE* dst = atom("dst", &dst_re);
    atom("far", &far_re);
    CDB_RE_NODE* first = element(300, "x[1]");
    CDB_RE_NODE* deep = element(301, "hit[5]");
    CDB_RE_NODE* second = element(301, "hit[6]");
    wire(src, src_re, dst, dst_re, {});
    rb.connect(src_re, first);
    rb.connect(first, deep);
    rb.connect(deep, far_re);
    rb.connect(src_re, second);
    make_current();
    // The atom's own routing element ends a branch: the first fan-out input is dst's.
    unsigned long found_index = 0;
    CDB_RE_NODE* found = nullptr;
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    EXPECT_TRUE(asmcc_check_for_specific_re_on_output_path(src, OUT9, 0, T(301), "hit", -1, found_index,
                                                           &found, block));
    EXPECT_EQ(found, deep) << "a match deep in the first branch wins over one on the second input";
    EXPECT_EQ(found_index, 5u);
    EXPECT_EQ(block, DEV_ELEMENT_ENUM(40));
    EXPECT_TRUE(asmcc_trace_fanout(src_re->get_single_oterm(), T(301), "hit", 6, found_index, &found, block));
    EXPECT_EQ(found, second);
    EXPECT_INTERNAL_ERROR(asmcc_trace_fanout(nullptr, T(301), "hit", 6, found_index, &found, block),
                          "re_oterm != NULL", TAG);
    EXPECT_FALSE(asm_is_connected(static_cast<const CDB_ATOM_OTERM*>(nullptr)));
    EXPECT_FALSE(asm_is_connected(static_cast<const CDB_RE_OBJECT*>(nullptr)));
    EXPECT_TRUE(asm_is_connected(src->get_output_term_by_type(OUT9, 0)));
    EXPECT_TRUE(asm_is_connected(src_re->get_single_oterm()));
    EXPECT_FALSE(asm_is_connected(rb.output(far_re)));
}

TEST_F(ROUTING_TEST, DirectAndBlockLocalConnections) {
    CDB_RE_NODE *a_re, *b_re, *c_re, *d_re;
    CDB_ATOM_NODE* a = atom("a", &a_re);
    CDB_ATOM_NODE* b = atom("b", &b_re);
    CDB_ATOM_NODE* c = atom("c", &c_re);
    CDB_ATOM_NODE* d = atom("d", &d_re);
    CDB_ATOM_ITERM* direct = wire(a, a_re, b, b_re, {});
    CDB_RE_NODE* blc1 = element(200, "p[1]");
    CDB_RE_NODE* blc2 = element(200, "q[2]");
    CDB_ATOM_ITERM* via_two = wire(a, a_re, c, c_re, {blc1, blc2});
    CDB_RE_NODE* plain = element(200);
    CDB_ATOM_ITERM* via_plain = wire(b, b_re, d, d_re, {plain});
    make_current();

    EXPECT_TRUE(asm_is_direct_connection(a, direct));
    EXPECT_FALSE(asm_is_direct_connection(a, via_two));
    EXPECT_INTERNAL_ERROR(asm_is_direct_connection(c, direct), "source_atom == source_re->get_atom()", TAG);
    EXPECT_TRUE(asm_two_atoms_connected_via_blc(a, via_two));
    EXPECT_INTERNAL_ERROR(asm_two_atoms_connected_via_blc(b, via_plain),
                          "asmcc_get_blc_re_string_name(source_re, block, direction, name, index)", TAG);

    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    std::string direction, name = "old";
    unsigned long index = 0;
    EXPECT_TRUE(asmcc_get_blc_re_string_name(blc2, block, direction, name, index));
    EXPECT_EQ(name, "q");
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(direction, "in");
    EXPECT_EQ(block, DEV_ELEMENT_ENUM(40));
    EXPECT_FALSE(asmcc_get_blc_re_string_name(plain, block, direction, name, index));
    EXPECT_EQ(name, "");
    EXPECT_EQ(index, 0xFFFFFFFFul);
    device->m_blc.push_back(
        DEV_BLC_RECORD{DEV_ELEMENT_ENUM(300), plain->get_global_id(), DEV_ELEMENT_ENUM(40), "in", "bad"});
    EXPECT_INTERNAL_ERROR(asmcc_get_blc_re_string_name(plain, block, direction, name, index),
                          "i != STL_STRING::npos", TAG);
    CDB_RE_NODE no_gid(T(200), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_INTERNAL_ERROR(asmcc_get_blc_re_string_name(&no_gid, block, direction, name, index),
                          "DEV_ILLEGAL_GLOBAL_ID != gid", TAG);
}

TEST_F(ROUTING_TEST, SourceAtomOutputPassesStructuredAsicPassThroughCells) {
    CDB_RE_NODE *a_re, *pass_re, *stop_re, *sink_re;
    CDB_ATOM_NODE* a = atom("a", &a_re);
    CDB_ATOM_NODE* pass = atom("pass", &pass_re);
    CDB_ATOM_NODE* stop = atom("stop", &stop_re);
    atom("sink", &sink_re);
    ab.connect(a, OUT9, 0, pass, DB_INPUT_PORT_TYPE(12), 0);
    ab.connect(pass, OUT9, 0, stop, DB_INPUT_PORT_TYPE(12), 0);
    CDB_ATOM_OTERM* stop_out = stop->add_output_term(OUT9, 0);
    CDB_RE_NODE* hop = element(200);
    rb.connect_chain({stop_re, hop, sink_re});
    make_current();
    CGA_INTERFACE* cga = cga_current_interface();

    // Without the cell setting the output driving the routing is the answer.
    ASSERT_NE(stop_out, nullptr);
    EXPECT_EQ(asmcc_get_source_atom_oterm(hop->get_single_oterm()), stop_out);
    EXPECT_EQ(asmcc_get_source_atom_oterm(nullptr), nullptr);
    // stop is a pass-through cell (bit 49 and a cell of record type 5), pass is a cell of another type.
    cga->set_int_data(stop, CGA_INT_DATA_ENUM(191), 0);
    ab.set_bit(stop, 49);
    cga->set_int_data(pass, CGA_INT_DATA_ENUM(191), 1);
    ab.set_bit(pass, 49);
    EXPECT_EQ(asmcc_get_source_atom_oterm(hop->get_single_oterm()), pass->get_output_term_by_type(OUT9, 0));
    // A chain of pass-through cells is followed to the first that is not one.
    cga->set_int_data(pass, CGA_INT_DATA_ENUM(191), 0);
    EXPECT_EQ(asmcc_get_source_atom_oterm(hop->get_single_oterm()), a->get_output_term_by_type(OUT9, 0));
    cga->set_int_data(stop, CGA_INT_DATA_ENUM(191), 9);
    EXPECT_INTERNAL_ERROR(asmcc_get_source_atom_oterm(hop->get_single_oterm()), "Illegal cell", TAG);
}

} // namespace
