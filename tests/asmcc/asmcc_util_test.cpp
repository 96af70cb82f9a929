#include "asmcc_util_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"

#include <functional>
#include <string>

namespace {

const char* const TAG = "ASMCC";

using asmcc_test::CONTEXT_TEST;

class LCELL_REGISTER_TEST : public CONTEXT_TEST {
protected:
    void SetUp() override {
        CONTEXT_TEST::SetUp();
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(56));
    }

    CDB_ATOM_NODE* atom(int type, const std::string& name) { return builder.add_atom(type, name); }
    // A logic cell whose one input (connected to a constant) has the given usage.
    CDB_ATOM_NODE* cell_with_input_usage(int usage, bool connected = true) {
        CDB_ATOM_NODE* cell = atom(1, "lc" + std::to_string(usage));
        if (connected)
            builder.tie_vcc(cell, DB_INPUT_PORT_TYPE(usage), 0);
        else
            cell->add_input_term(DB_INPUT_PORT_TYPE(usage), 0);
        return cell;
    }

    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder{netlist};
};

} // namespace

TEST_F(LCELL_REGISTER_TEST, AtomBitTestNeedsALegalSetBit) {
    CDB_ATOM_NODE* cell = atom(1, "lc");
    builder.set_bit(cell, 3);
    EXPECT_TRUE(asm_test_atom_bit(cell, CDB_ATOM_BITS_ENUM(3)));
    EXPECT_FALSE(asm_test_atom_bit(cell, CDB_ATOM_BITS_ENUM(7)));
    cell->set_bit_legal(CDB_ATOM_BITS_ENUM(3), false);
    EXPECT_FALSE(asm_test_atom_bit(cell, CDB_ATOM_BITS_ENUM(3)));
}

TEST_F(LCELL_REGISTER_TEST, RegisterUseOfCellsAndRegisters) {
    CDB_ATOM_NODE* registered = atom(1, "registered");
    registered->add_output_term(DB_COMB_OUT, 0);
    registered->add_output_term(DB_REG_OUT, 0)->set_registered(true);
    CDB_ATOM_NODE* bit3 = atom(1, "bit3");
    builder.set_bit(bit3, 3);
    CDB_ATOM_NODE* bit7 = atom(1, "bit7");
    builder.set_bit(bit7, 7);
    CDB_ATOM_NODE* ff390 = atom(31, "ff390");
    CGA_SETTING_STORE::get().set_enum(ff390->get_id(), 71, 390);

    const struct {
        CDB_ATOM_NODE* atom;
        bool pe_test_mode;
        bool expected;
    } cases[] = {
        {atom(3, "lc_ff"), false, true},
        {netlist.find_node_by_name("lc_ff"), true, true},
        {ff390, false, true},
        {registered, false, true},
        {bit3, false, true},
        {bit7, false, true},
        {atom(1, "plain"), false, false},
        {cell_with_input_usage(6), true, true},
        {cell_with_input_usage(168), true, true},
        {cell_with_input_usage(2), true, false},
        {cell_with_input_usage(99, false), true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asm_lcell_register_is_used(c.atom, c.pe_test_mode, DEV_FAMILY_ENUM(56)), c.expected)
            << c.atom->get_name() << " pe " << c.pe_test_mode;
}

TEST_F(LCELL_REGISTER_TEST, RegisterUseRefusals) {
    CDB_ATOM_NODE* carry = atom(1, "carry");
    CDB_ATOM_OTERM* carry_out = carry->add_output_term(DB_REG_OUT, 0);
    carry_out->set_registered(true);
    carry_out->add_usage(DB_CARRY_OUT);
    CDB_ATOM_NODE* cascade = atom(1, "cascade");
    CDB_ATOM_OTERM* cascade_out = cascade->add_output_term(DB_REG_OUT, 0);
    cascade_out->set_registered(true);
    cascade_out->add_usage(DB_CASCADE_OUT);
    CDB_ATOM_NODE* ff392 = atom(31, "ff392");
    CGA_SETTING_STORE::get().set_enum(ff392->get_id(), 71, 392);

    const auto family = DEV_FAMILY_ENUM(56);
    EXPECT_INTERNAL_ERROR(asm_lcell_register_is_used(carry, false, family),
                          "!atom_oterm->is_used_as(::DB_CARRY_OUT)", TAG);
    EXPECT_INTERNAL_ERROR(asm_lcell_register_is_used(cascade, false, family),
                          "!atom_oterm->is_used_as(::DB_CASCADE_OUT)", TAG);
    EXPECT_INTERNAL_ERROR(asm_lcell_register_is_used(ff392, false, family), "Illegal atom", TAG);
    EXPECT_INTERNAL_ERROR(asm_lcell_register_is_used(atom(5, "pin"), false, family), "Illegal atom", TAG);
    EXPECT_INTERNAL_ERROR(asm_lcell_register_is_used(cell_with_input_usage(99), true, family),
                          "Unrecognized lcell usage", TAG);
    EXPECT_INTERNAL_ERROR(asm_lcell_register_is_used(atom(1, "other_family"), true, DEV_FAMILY_ENUM(30)),
                          "PE_TEST mode not supported for this family", TAG);
}
