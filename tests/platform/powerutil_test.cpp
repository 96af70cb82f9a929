#include "powerutil/putil_sa_data.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_node.h"

#include <gtest/gtest.h>

namespace {

CDB_ATOM_OTERM* output_of(CDB_ATOM_NETLIST& netlist, const char* name) {
    return CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(1, name)->add_output_term(DB_OUTPUT_PORT_TYPE(9), 0);
}

// The values given to a whole netlist cover the outputs of the atoms it held then, and only those; an
// output's own values come first.
TEST(PowerUtil, NetlistSignalDataCoverItsAtomsOutputsAndYieldToAnOutputsOwn) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST other;
    CDB_ATOM_OTERM* first = output_of(netlist, "a");
    CDB_ATOM_OTERM* second = output_of(netlist, "b");
    CDB_ATOM_OTERM* own = output_of(netlist, "c");
    CDB_ATOM_OTERM* stranger = output_of(other, "x");
    PUTIL_SA_DATA data;
    data.set_output_signal_data(own, 0.25f, 0.75f);
    data.set_netlist_signal_data(netlist, PUTIL_SA_DATA::DEFAULT_TOGGLE_RATE,
                                 PUTIL_SA_DATA::DEFAULT_STATIC_PROBABILITY);
    CDB_ATOM_OTERM* later = output_of(netlist, "d");
    CDB_ATOM_OTERM* second_output = first->get_my_node()->add_output_term(DB_OUTPUT_PORT_TYPE(9), 1);

    struct CASE {
        const char* what;
        const CDB_ATOM_OTERM* output;
        bool covered;
        float rate, probability;
    };
    const float rate = PUTIL_SA_DATA::DEFAULT_TOGGLE_RATE;
    const float probability = PUTIL_SA_DATA::DEFAULT_STATIC_PROBABILITY;
    for (const CASE& c :
         {CASE{"first", first, true, rate, probability}, CASE{"second", second, true, rate, probability},
          CASE{"an atom's further output", second_output, true, rate, probability},
          CASE{"own values", own, true, 0.25f, 0.75f}, CASE{"atom added later", later, false, 0, 0},
          CASE{"another netlist's", stranger, false, 0, 0}, CASE{"none", nullptr, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        const PUTIL_SIGNAL_DATA* found = data.get_output_signal_data(c.output);
        ASSERT_EQ(found != nullptr, c.covered);
        if (found != nullptr) {
            EXPECT_FLOAT_EQ(found->toggle_rate, c.rate);
            EXPECT_FLOAT_EQ(found->static_probability, c.probability);
        }
    }
}

} // namespace
