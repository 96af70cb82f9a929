// Whether a block appends its data inputs is decided by its own atom and kept by its block.
#include "asmram_model_krn_export.h"

#include "asmram_fixture.h"

namespace {

using namespace asmram_test;

class APPEND_DATA_TEST : public RAM_TEST {};

TEST_F(APPEND_DATA_TEST, EachBlockKeepsTheChoiceOfItsOwnAtom) {
    set_up_family(56);
    zen_test::SCOPED_SWITCH append("asm_ram_append_data_inputs", "on");
    ASM_RAM_MODEL_KRN_SEAB model;
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({4, 54, 14}), flags({14}));
    CDB_ATOM_NODE* rom = ram_atom("rom", flags({1, 54, 17, 11, 20, 9, 26}), flags({17}));
    ASM_MODEL::s_eab_index_seab = 0;
    model.process_atom(ram, streams);
    ASM_MODEL::s_eab_index_seab = 1;
    model.process_atom(rom, streams);
    // A ROM does not append; the later atom does not change the earlier block's choice.
    EXPECT_TRUE(model.get_single_model(0)->appends_data_inputs());
    EXPECT_FALSE(model.get_single_model(1)->appends_data_inputs());
}

} // namespace
