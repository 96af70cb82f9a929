// The I/O FIFO control groups of the general factory, in the family whose pin model knows the FIFO
// control atoms: which atoms each group serves at which DQS block, the ports of the programmable
// inverts, the inversion that type 486 undoes under the leveling-mux record, and the write-clock
// networks.
#include "dqs_routes.h"

#include "asmcc_chip_model_export.h"

#include <functional>

namespace {

using namespace dqs_test;

DB_INPUT_PORT_TYPE P(int port) {
    return DB_INPUT_PORT_TYPE(port);
}

ASM_ARCH_GROUP* mio(const ASMDB_ARCH_GROUP_BASE* g) {
    return asmio_search_for_mio_arch_groups(g, nullptr, nullptr);
}

// DQS block 0 stands behind HIO block 4, DQS block 1 behind HIO block 5. The FIFO-control DDIO (gid 90)
// and register (91) sit in a FIFO container (848), the DQS-enable DDIO (92) in its own (845). The
// groups see DQS block 0 unless a test says otherwise.
struct FIFO {
    BENCH bench{48};
    ASMCC_CHIP_MODEL chip_model;
    ROUTES routes{bench};
    CDB_ATOM_NODE* ddio = nullptr;
    CDB_ATOM_NODE* reg = nullptr;
    CDB_ATOM_NODE* dqsena = nullptr;

    FIFO() {
        DEVICE& d = bench.device;
        d.gid(499, 1)->location[DEV_LOCATION_X] = 499;
        for (const auto& [gid, element] : {std::pair<ulong32, int>{500, 848}, {501, 845}}) {
            DEV_GID_RECORD* container = d.gid(gid, element, 1, 499);
            container->location[DEV_LOCATION_X] = static_cast<long32>(gid);
            container->location[DEV_LOCATION_Y] = 0;
            container->location[DEV_LOCATION_Z] = 0;
        }
        d.gid(90, 607, 1, 500);
        d.gid(91, 607, 1, 500);
        d.gid(92, 604, 1, 501);
        bench.start();
        ASM_MODEL::register_chip_model(&chip_model);
        bench.model->conversion(52, 5, 0, 4);
        bench.model->conversion(52, 5, 1, 5);
        INDEX_RESET::reset();
        ddio = bench.atoms.add(CDB_ATOM_IO_KIND_DDIO_OUT, 90, 607);
        reg = bench.atoms.add(T_FF, 91, 607);
        dqsena = bench.atoms.add(CDB_ATOM_IO_KIND_DDIO_OUT, 92, 604);
        ASM_MODEL::s_dqs_index = 0;
    }
    ~FIFO() { ASM_MODEL::unregister_chip_model(); }

    // The pin model's atom phase over the atoms at a DQS block, then the group phase at DQS block 0.
    void model_phase(std::initializer_list<CDB_ATOM_NODE*> atoms, long32 dqs_index = 0) {
        ASM_MODEL::s_dqs_index = dqs_index;
        for (CDB_ATOM_NODE* a : atoms)
            bench.model->process_atom(a, bench.streams);
        ASM_MODEL::s_dqs_index = 0;
    }
    ASM_ARCH_GROUP* group(int type) { return bench.group(&mio, type); }
    // A core signal into the input, inverted or not.
    void drive(CDB_ATOM_NODE* atom, int port, bool inverted) {
        bench.atoms.builder().connect(bench.atom(T_LCELL, 7), DB_OUTPUT_PORT_TYPE(9), 0, atom, P(port), 0);
        bench.atoms.builder().set_inverted(atom, P(port), 0, inverted);
    }
    // The three clock inputs of a DDIO output from one signal routed along `path` at its high clock.
    void clock_ddio(CDB_ATOM_NODE* atom, const ROUTES::PATH& path, bool inverted) {
        CDB_ATOM_OTERM* clock = routes.drive(atom, 579, path, inverted);
        routes.share(clock, atom, 580, inverted);
        routes.share(clock, atom, 581, inverted);
    }
};

TEST_F(DQS_TEST, FifoWriteEnableAndDelayControlServeTheFifoControlAtomsOfTheDqsBlock) {
    FIFO f;
    // The DQS-enable DDIO is a DDIO output of the block but no FIFO control.
    CDB_ATOM_NODE* other_ddio = f.dqsena;
    f.model_phase({f.ddio, f.reg});
    ASM_ARCH_GROUP* write_enable = f.group(2639);
    ASM_ARCH_GROUP* delay_control = f.group(2638);
    EXPECT_EQ(f.bench.run(write_enable, f.ddio), "2639/-1 select(0, 1)\n");
    EXPECT_EQ(f.bench.run(write_enable, f.reg), "2639/-1 select(0, 1)\n");
    EXPECT_EQ(f.bench.run(write_enable, other_ddio), "");
    // The delay control is the block's: any DDIO output of a block that uses the FIFO-control DDIO.
    EXPECT_EQ(f.bench.run(delay_control, f.ddio), "2638/-1 select(0, 0)\n");
    EXPECT_EQ(f.bench.run(delay_control, other_ddio), "2638/-1 select(0, 0)\n");
    EXPECT_EQ(f.bench.run(delay_control, f.reg), "");
    ASM_MODEL::s_dqs_index = 1;
    EXPECT_EQ(f.bench.run(delay_control, f.ddio), "");
    ASM_MODEL::s_dqs_index = -1;
    EXPECT_EQ(f.bench.run(write_enable, f.ddio), "");
}

TEST_F(DQS_TEST, FifoHalfRateWriteEnableOfAReadFifoAtItsGpiosDqsBlock) {
    FIFO f;
    CDB_ATOM_NODE* fifo = f.bench.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
    f.model_phase({f.ddio});
    f.bench.model->conversion(134, 52, 2, 0);
    f.bench.model->conversion(134, 52, 4, 1);
    ASM_ARCH_GROUP* group = f.group(2640);
    ASM_MODEL::s_dqs_index = -1;
    ASM_MODEL::s_gpio_index = 2;
    EXPECT_INTERNAL_ERROR(f.bench.run(group, fifo), "Illegal use half rate read value", TAG);
    f.bench.settings().set_bool(fifo->get_id(), 484, true);
    EXPECT_EQ(f.bench.run(group, fifo), "2640/-1 select(0, 1)\n");
    f.bench.settings().set_bool(fifo->get_id(), 484, false);
    EXPECT_EQ(f.bench.run(group, fifo), "2640/-1 select(0, 0)\n");
    // DQS block 1 uses no FIFO control; GPIO 3 has no DQS block.
    for (long32 gpio : {4, 3}) {
        ASM_MODEL::s_gpio_index = gpio;
        EXPECT_EQ(f.bench.run(group, fifo), "") << gpio;
    }
    EXPECT_EQ(f.bench.run(group, f.ddio), "");
}

TEST_F(DQS_TEST, FifoReadEnableRegisterIsBypassedUnlessTheStalledReadEnableIsUsed) {
    FIFO f;
    CDB_ATOM_NODE* read_enable = f.bench.atom(CDB_ATOM_IO_KIND_READ_FIFO_READ_ENABLE, 1046);
    f.model_phase({read_enable});
    ASM_ARCH_GROUP* group = f.group(2643);
    EXPECT_INTERNAL_ERROR(f.bench.run(group, read_enable),
                          "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_STALLED_READ_ENABLE, "
                          "&use_stalled_read_enable)",
                          TAG);
    f.bench.settings().set_bool(read_enable->get_id(), 485, true);
    EXPECT_EQ(f.bench.run(group, read_enable), "2643/-1 select(0, 0)\n");
    f.bench.settings().set_bool(read_enable->get_id(), 485, false);
    EXPECT_EQ(f.bench.run(group, read_enable), "2643/-1 select(0, 1)\n");
    ASM_MODEL::s_dqs_index = 1;
    EXPECT_EQ(f.bench.run(group, read_enable), "");
}

TEST_F(DQS_TEST, FifoProgrammableInvertWritesTheInversionOfThePortOfItsType) {
    // Each atom's port of the type driven inverted: the group writes 1; a port the type does not name for
    // the atom is not looked at.
    enum ATOM { DDIO, REG, READ_ENABLE };
    struct ROW {
        int type;
        ATOM atom;
        int port; // -1: the type names no port for the atom
    };
    const ROW rows[] = {
        {2641, DDIO, 549},         {2641, REG, -1}, {2642, DDIO, 548},        {2642, REG, 19},
        {486, DDIO, 579},          {486, REG, 7},   {948, READ_ENABLE, 3204}, {948, DDIO, -1},
        {2644, READ_ENABLE, 44},   {2645, REG, 6},  {2645, DDIO, 71},         {2645, READ_ENABLE, 71},
        {2646, READ_ENABLE, 3209}, {2646, REG, -1},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + "/" + std::to_string(row.atom));
        FIFO f;
        CDB_ATOM_NODE* read_enable = f.bench.atom(CDB_ATOM_IO_KIND_READ_FIFO_READ_ENABLE, 1046);
        CDB_ATOM_NODE* atom = row.atom == DDIO ? f.ddio : row.atom == REG ? f.reg : read_enable;
        f.model_phase({f.ddio, f.reg, read_enable});
        // Every port any type names, driven inverted.
        for (int port : {549, 548, 19, 7, 3204, 44, 6, 71, 3209})
            if (port != row.port)
                f.drive(atom, port, true);
        ASM_ARCH_GROUP* group = f.group(row.type);
        // The type's own port not connected: nothing.
        EXPECT_EQ(f.bench.run(group, atom), "");
        if (row.port == -1)
            continue;
        f.drive(atom, row.port, true);
        EXPECT_EQ(f.bench.run(group, atom), std::to_string(row.type) + "/-1 select(0, 1)\n");
        f.bench.atoms.builder().set_inverted(atom, P(row.port), 0, false);
        EXPECT_EQ(f.bench.run(group, atom), std::to_string(row.type) + "/-1 select(0, 0)\n");
    }
}

TEST_F(DQS_TEST, FifoInvertOfType486UndoesTheInversionOfACoreResyncClockUnderAnInvertedDqsEnableClock) {
    // The FIFO-control DDIO's clock comes from the core through the half-rate resynchronisation network;
    // the DQS-enable DDIO's clock is inverted or not. Only type 486 looks at the record.
    for (bool dqsena_inverted : {true, false}) {
        SCOPED_TRACE(dqsena_inverted);
        FIFO f;
        f.clock_ddio(f.ddio, {{779, "HR_RSC_CLK"}, {445, "CORE"}}, true);
        f.clock_ddio(f.dqsena, {{775, "IOEHR_RSC_CLKK"}}, dqsena_inverted);
        f.routes.make_current();
        f.model_phase({f.dqsena, f.ddio});
        EXPECT_EQ(f.bench.run(f.group(486), f.ddio),
                  dqsena_inverted ? "486/-1 select(0, 0)\n" : "486/-1 select(0, 1)\n");
        f.drive(f.ddio, 549, true);
        EXPECT_EQ(f.bench.run(f.group(2641), f.ddio), "2641/-1 select(0, 1)\n");
    }
    // A DQS block without a record (the pin model saw none of its FIFO-control atoms at a DQS index).
    FIFO f;
    f.model_phase({f.ddio}, 1);
    f.bench.model->conversion(52, 5, 0, 5);
    f.drive(f.ddio, 579, true);
    EXPECT_INTERNAL_ERROR(f.bench.run(f.group(486), f.ddio), "usage != NULL", TAG);
}

TEST_F(DQS_TEST, FifoWriteClockSelectByTheNetworkOfTheClock) {
    struct ROW {
        const char* name;
        ROUTES::PATH path;
        const char* expected; // or the internal error
        bool fails;
    };
    const ROW rows[] = {
        {"resync", {{779, "HR_RSC_CLK"}}, "456/-1 select(0, 0)\n", false},
        {"bus", {{779, "DQS_BUS"}}, "456/-1 select(0, 1)\n", false},
        {"negative bus", {{779, "DQS_BUS"}, {775, "NDQS_BUS"}}, "456/-1 select(0, 2)\n", false},
        {"both", {{779, "HR_RSC_CLK"}, {779, "DQS_BUS"}}, "hr_rsc_clk ^ dqsbus", true},
        {"neither", {{779, "CLKIN0"}}, "hr_rsc_clk ^ dqsbus", true},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        for (bool on_register : {false, true}) {
            FIFO f;
            CDB_ATOM_NODE* atom = on_register ? f.reg : f.ddio;
            // The register's clock is its port 7, the DDIO's its high clock.
            if (on_register)
                f.routes.drive(atom, 7, row.path);
            else
                f.clock_ddio(atom, row.path, false);
            f.routes.make_current();
            ASM_ARCH_GROUP* group = f.group(456);
            if (row.fails)
                EXPECT_INTERNAL_ERROR(f.bench.run(group, atom), row.expected, TAG);
            else
                EXPECT_EQ(f.bench.run(group, atom), row.expected);
        }
    }
    // A clock tied to a constant selects nothing.
    FIFO f;
    f.bench.atoms.builder().tie_vcc(f.reg, P(7), 0);
    f.routes.make_current();
    EXPECT_EQ(f.bench.run(f.group(456), f.reg), "");
}

} // namespace
