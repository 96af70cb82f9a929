// The serializer's clock selects of a transmitter PMA over the MZX model: the clock-divider set the
// transmitter takes decides the select; one that takes none leaves both selects unwritten.
#include "asmgx_groups_fixture.h"

#include "atomnet/cdb_atom_node.h"

#include <memory>

using namespace zen_test;

namespace {

using WRITES = std::vector<std::pair<ulong32, ulong32>>;

class ASMGX_CLOCK_SELECT_TEST : public ASMGX_TEST {
protected:
    void TearDown() override {
        asmgx_begin_assembly();
        model.reset();
        ASMGX_TEST::TearDown();
    }

    // One quad with one channel, the MZX model, and the channel's transmitter PMA with its settings.
    CDB_ATOM_NODE* open_transmitter() {
        make_xcvr_die(50, {true});
        open_xcvr(50);
        model = std::make_unique<ASMGX_MZX_MODEL>();
        asmgx_begin_assembly();
        CDB_ATOM_NODE* tx = place(T_TX_PMA, "tx_pma", quads[0].channels[0].tx_pma);
        settings.set_bool(tx->get_id(), 301, false);
        settings.set_bool(tx->get_id(), 422, true);
        return tx;
    }

    WRITES run(int type, CDB_ATOM_NODE* atom) { return asmgx_run_phases(type, 221, {atom}, streams); }

    std::unique_ptr<ASMGX_MODEL_BASE_SHARED> model;
};

// A transmitter that takes no clock-divider set (its serializer clocked from the core, or unused) writes
// nothing instead of stopping the assembly; the set it takes from its own channel's divider selects 0 in
// both groups; a set half connected is refused.
TEST_F(ASMGX_CLOCK_SELECT_TEST, ATransmitterWithoutAClockSetWritesNoSerializerSelect) {
    CDB_ATOM_NODE* tx = open_transmitter();
    EXPECT_EQ(run(1144, tx), WRITES{});
    EXPECT_EQ(run(1145, tx), WRITES{});
    // Set 0: port 689 at both literals (each counted twice) and port 681 from the channel's divider.
    CDB_ATOM_NODE* core = atoms.add_atom(8, "core");
    CDB_ATOM_NODE* divider = place(T_CLKDIV, "clkdiv", quads[0].channels[0].clkdiv);
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(22), 0, tx, DB_INPUT_PORT_TYPE(689), 0);
    EXPECT_INTERNAL_ERROR(run(1144, tx),
                          "Illegal HSSI atom state: Found tx_pma with partially connected clock inputs",
                          "ASMGX");
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(22), 1, tx, DB_INPUT_PORT_TYPE(689), 1);
    atoms.connect(divider, DB_OUTPUT_PORT_TYPE(22), 0, tx, DB_INPUT_PORT_TYPE(681), 0);
    EXPECT_EQ(run(1144, tx), (WRITES{{0, 0}}));
    EXPECT_EQ(run(1145, tx), (WRITES{{0, 0}}));
}

} // namespace
