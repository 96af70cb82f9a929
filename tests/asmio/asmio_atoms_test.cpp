// Output-phase-alignment clock profiles and the structural rules of I/O atoms.
#include "asmio_fixture.h"

#include <sstream>

namespace {

using namespace asmio_test;

// Opens the profile step to the test.
class PROFILE_MODEL : public MODEL {
public:
    using MODEL::MODEL;
    using MODEL::process_output_phase_alignment;
};

struct OPA_SETTINGS {
    bool primary, phasectrl, delayed;
    ulong32 phase;
};

struct PROFILES {
    DEVICE device{14};
    ATOMS atoms;
    PROFILES() {
        device.gid(100, 607);
        device.gid(101, 607);
        device.io_table(52, {100});
    }
    CDB_ATOM_NODE* opa(const OPA_SETTINGS& s) {
        CDB_ATOM_NODE* atom = atoms.add(CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT, 100, 607, "opa");
        CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
        store.set_bool(atom->get_id(), 238, s.primary);
        store.set_bool(atom->get_id(), 234, false);
        store.set_bool(atom->get_id(), 236, s.delayed);
        store.set_bool(atom->get_id(), 237, s.phasectrl);
        store.set_uint(atom->get_id(), 141, s.phase);
        store.set_uint(atom->get_id(), 142, 2);
        store.set_enum(atom->get_id(), 90, 1);
        return atom;
    }
};

TEST_F(PIN_MODEL_TEST, OutputPhaseAlignmentProfilesShareOrTakeSides) {
    PROFILES p;
    CONTEXT context(p.device);
    PROFILE_MODEL model(&context.chip(), nullptr, nullptr);
    // Delayed phase-control clock on the primary clock: locked to neither side, kept as the DQ profile.
    const OPA_SETTINGS open{true, true, true, 3};
    CDB_ATOM_NODE* first = p.opa(open);
    model.process_output_phase_alignment(first, 0);
    model.process_output_phase_alignment(p.opa(open), 0);
    std::ostringstream out;
    model.print(out, 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("listing OUTPUT_PHASE_ALIGNMENT clock usage...\n"), std::string::npos);
    EXPECT_NE(text.find("\t0: DQ_CLK\t1\t1\t0\t0\t0\t1\t3\t2\t1\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("DQS_CLK"), std::string::npos);
    EXPECT_FALSE(model.out_phase_align_uses_dqs_clk(first, 0));

    // A profile locked to the DQS clock (no phase-control clock) takes the DQS side.
    model.process_output_phase_alignment(p.opa({true, false, false, 0}), 0);
    std::ostringstream after;
    model.print(after, 0);
    EXPECT_NE(after.str().find("\t0: DQS_CLK\t1\t0\t0\t1\t1\t0\t0\t2\t1\n"), std::string::npos) << after.str();

    // Neither the primary nor the phase-control clock: the profile belongs to both clocks.
    EXPECT_INTERNAL_ERROR(model.process_output_phase_alignment(p.opa({false, false, false, 0}), 0),
                          "!usage->locked_to_dqs_clock", TAG);
    // An atom of another kind.
    EXPECT_INTERNAL_ERROR(model.process_output_phase_alignment(p.atoms.add(T_IO_PAD, 101, 602), 0),
                          "(atom != NULL) && atom->is_output_phase_alignment()", TAG);
}

TEST_F(PIN_MODEL_TEST, DdioOutputRules) {
    DEVICE device(14);
    device.gid(100, 604, 436);
    device.gid(101, 7);
    CONTEXT context(device);
    auto model = context.build();
    ATOMS atoms;
    CDB_ATOM_NODE* clock = atoms.add(T_LCELL, 101, 7, "clk");
    ASMDB_SETTING_STREAMS streams;
    struct CASE {
        const char* name;
        std::vector<int> clock_ports; // inputs driven by the clock
        bool reset_to_vcc;
        const char* error;
    };
    const std::vector<CASE> cases = {
        {"no inputs", {}, false, nullptr},
        {"clock input connected", {7}, false, "did not expect to see connected DB_CLOCK for DDIO_OUT atom"},
        {"all three clock inputs on one signal", {579, 580, 581}, false, nullptr},
        {"one of the clock inputs", {579}, false,
         "::cdb_is_connected(clkhi_iterm) && ::cdb_is_connected(clklo_iterm) && ::cdb_is_connected(muxsel_iterm)"},
        {"reset tied to its active level", {}, true,
         "!cdb_is_connected(spreset_iterm) || (spreset_iterm->is_vcc_or_gnd() && (spreset_iterm->is_gnd() == "
         "atom->is_active_high(DB_SRESET)))"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NODE* ddio = atoms.add(CDB_ATOM_IO_KIND_DDIO_OUT, 100, 604, "ddio");
        for (int port : c.clock_ports)
            atoms.builder().connect(clock, DB_OUTPUT_PORT_TYPE(3), 0, ddio, DB_INPUT_PORT_TYPE(port), 0);
        if (c.reset_to_vcc)
            atoms.builder().tie_vcc(ddio, DB_INPUT_PORT_TYPE(72), 0);
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(model->process_atom(ddio, streams), c.error, TAG);
        else
            model->process_atom(ddio, streams);
    }
}

} // namespace
