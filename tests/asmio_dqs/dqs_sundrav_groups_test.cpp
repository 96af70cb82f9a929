// Sundra V DQS groups: the clock-phase setting (a select that no leveling chain feeds is a fault), the
// existence bits with their end-of-phase writes on a device with a hard processor system, and the
// termination bypass source.
#include "dqs_fixture.h"

#include "asmcc_chip_model_export.h"
#include "devicebase/dev_basic_info.h"

#include <functional>

namespace {

using namespace dqs_test;

DB_INPUT_PORT_TYPE P(int port) { return DB_INPUT_PORT_TYPE(port); }

struct SUNDRA {
    BENCH bench{8};
    ASMCC_CHIP_MODEL chip_model;
    explicit SUNDRA(int user_family = 8, const std::function<void(DEVICE&)>& before = {}) {
        if (before)
            before(bench.device);
        bench.start(user_family);
        ASM_MODEL::register_chip_model(&chip_model);
        bench.model->conversion(52, 134, 0, 6);
        INDEX_RESET::reset();
        ASM_MODEL::s_dqs_index = 0;
    }
    ~SUNDRA() { ASM_MODEL::unregister_chip_model(); }
    // A clock-phase select of the stored sub-block name.
    CDB_ATOM_NODE* select(const char* name) {
        CDB_ATOM_NODE* a = bench.atom(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT, 834);
        bench.record(a).data.set_string_data(1, name);
        return a;
    }
};

struct PHASE_ROW {
    int clock_source; // -1: no leveling chain
    long32 phase;
    const char* expected;
    const char* error;
};

TEST_F(DQS_TEST, SundraClockPhaseSettingBySourceAndPhase) {
    const std::vector<PHASE_ROW> rows = {
        {0, 1, "448/-1 select(0, 1)\n", nullptr},
        {2, 3, "448/-1 select(0, 7)\n", nullptr},
        {4, 0, "448/-1 select(0, 12)\n", nullptr},
        {3, 2, "448/-1 select(0, 14)\n", nullptr},
        {1, 0, "", "Unknown clock phase select input clock type"},
        {0, 4, "", "Unexpected phase setting"},
        // No leveling chain feeds the select: a fault of the netlist, not a read of nothing.
        {-1, 0, "",
         "s_cga_interface->get_enum_data(leveling_delay_chain_atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, &clk_source)"},
    };
    for (const PHASE_ROW& row : rows) {
        SCOPED_TRACE(std::to_string(row.clock_source) + " " + std::to_string(row.phase));
        SUNDRA s;
        CDB_ATOM_NODE* select = s.select("ADDR_SELECT");
        s.bench.settings().set_int(select->get_id(), 324, row.phase);
        if (row.clock_source >= 0) {
            CDB_ATOM_NODE* chain = s.bench.atom(CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN, 743);
            s.bench.settings().set_enum(chain->get_id(), 134, row.clock_source);
            s.bench.atoms.builder().connect(chain, DB_OUTPUT_PORT_TYPE(384), 0, select, P(3079), 2);
        } else {
            // An input from an atom of another kind.
            CDB_ATOM_NODE* other = s.bench.atom(T_LCELL, 7);
            s.bench.atoms.builder().connect(other, DB_OUTPUT_PORT_TYPE(9), 0, select, P(3079), 0);
        }
        ASM_ARCH_GROUP* group = s.bench.group(&sundrav, 448);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(s.bench.run(group, select), row.error, TAG);
        else
            EXPECT_EQ(s.bench.run(group, select), row.expected);
        // The postamble type does not serve an address select.
        EXPECT_EQ(s.bench.run(s.bench.group(&sundrav, 465), select), "");
    }
}

// Three DQS elements: two at positions the HPS design leaves to the assembler.
void hps_device(DEVICE& d) {
    d.data().m_basic.set_bool_data(40, true);
    const char* names[] = {"DQS_P6A0R_X0", "DQS_P6A0R_X1", "DQS_P5A0R_X2"};
    for (ulong32 i = 0; i < 3; ++i)
        d.gid(60 + i, 835)->data.set_string_data(1, names[i]);
}

TEST_F(DQS_TEST, SundraExistenceOnAnHpsDeviceWritesTheUnusedDqsBlocks) {
    for (int user_family : {8, 17}) {
        SCOPED_TRACE(user_family);
        SUNDRA s(user_family, &hps_device);
        std::shared_ptr<const DEV_DEVICE_DATA> data(std::shared_ptr<void>(), &s.bench.device.data());
        DEV_BASIC_INFO basic(DEV_FAMILY_ENUM(8), DEV_DEVICE_ENUM(7), DEV_PART_INVALID, data);
        const ASM_DDB_PROXY* plain = ASM_MODEL::s_ddb_proxy;
        ASM_DDB_PROXY proxy(&basic, plain->get_die_info(), plain->get_pad_info(), plain->get_pkg_info(),
                            DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(&proxy);
        ASSERT_TRUE(proxy.is_hps_devce());
        CDB_ATOM_NODE* select = s.select("DQS_SELECT");
        ASM_ARCH_GROUP* group = s.bench.group(&sundrav, 2657);
        EXPECT_EQ(group->query_end_of_phase(), 1);
        EXPECT_EQ(s.bench.run(group, select), "2657/-1 select(0, 1)\n");
        // Block 0 was written in the phase; block 1 carries the marker; block 2 does not.
        EXPECT_EQ(s.bench.end_of_phase(group), user_family == 8 ? "2657/-1 select(1, 1)\n" : "");
        // Another type writes nothing at the end.
        ASM_ARCH_GROUP* other = s.bench.group(&sundrav, 2654);
        EXPECT_EQ(s.bench.end_of_phase(other), "");
        ASM_MODEL::register_ddb_proxy(plain);
    }
}

// A DDIO output of the postamble (usage 16) inside its container.
void postamble_ddio(DEVICE& d) {
    d.gid(499, 1)->location[DEV_LOCATION_X] = 499;
    DEV_GID_RECORD* container = d.gid(500, 845, 1, 499);
    container->location[DEV_LOCATION_X] = 500;
    container->location[DEV_LOCATION_Y] = 0;
    container->location[DEV_LOCATION_Z] = 0;
    d.gid(90, 604, 1, 500)->data.set_string_data(1, "DDIO_OUT0");
}

TEST_F(DQS_TEST, SundraExistenceByTheHalfRateBypassInput) {
    SUNDRA s(8, &postamble_ddio);
    CDB_ATOM_NODE* ddio = s.bench.atoms.add(CDB_ATOM_IO_KIND_DDIO_OUT, 90, 604);
    ASM_ARCH_GROUP* tie = s.bench.group(&sundrav, 2664);
    ASM_ARCH_GROUP* bypass = s.bench.group(&sundrav, 2665);
    EXPECT_EQ(s.bench.run(tie, ddio), "2664/-1 select(0, 1)\n");
    EXPECT_EQ(s.bench.run(bypass, ddio), "2665/-1 select(0, 0)\n");
    s.bench.atoms.builder().tie_vcc(ddio, P(73), 0);
    EXPECT_EQ(s.bench.run(tie, ddio), "2664/-1 select(0, 0)\n");
    EXPECT_EQ(s.bench.run(bypass, ddio), "2665/-1 select(0, 0)\n");
    s.bench.atoms.builder().tie_gnd(ddio, P(73), 0);
    EXPECT_EQ(s.bench.run(tie, ddio), "2664/-1 select(0, 1)\n");
    // Driven by something other than the DQS configuration's half-rate bypass.
    CDB_ATOM_NODE* config = s.bench.atom(CDB_ATOM_IO_KIND_DQS_CONFIG, 636);
    s.bench.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(4645), 0, ddio, P(73), 0);
    EXPECT_INTERNAL_ERROR(s.bench.run(bypass, ddio), "port_type == DB_OPORT_DQS_HALF_RATE_BYPASS", TAG);
    s.bench.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(4646), 0, ddio, P(73), 0);
    EXPECT_EQ(s.bench.run(bypass, ddio), "2665/-1 select(0, 1)\n");
}

TEST_F(DQS_TEST, SundraResolvedIndexOfMinusTwoWritesNothing) {
    SUNDRA s;
    CDB_ATOM_NODE* select = s.select("ADDR_SELECT");
    ASM_ARCH_GROUP* group = s.bench.group(&sundrav, 2654);
    ASM_MODEL::s_dqs_index = -2;
    EXPECT_EQ(s.bench.run(group, select), "");
    ASM_MODEL::s_dqs_index = 0;
    EXPECT_EQ(s.bench.run(group, select), "2654/-1 select(0, 1)\n");
    ASM_ARCH_GROUP* side = s.bench.group(&sundrav, 2654, 53);
    EXPECT_INTERNAL_ERROR(s.bench.run(side, select), "don't know how to resolve this block type", TAG);
}

} // namespace
