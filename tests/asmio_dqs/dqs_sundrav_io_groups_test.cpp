// The Sundra V I/O groups built on the DQS base: the existence bits of the input path, the FIFO
// output stages and the read-clock select, the programmable inverts of the input-register and FIFO
// clocks, and the FIFO write-clock select by the network of the clock. They write at the I/O block's own
// (GPIO) index.
#include "dqs_routes.h"

#include "asmcc_chip_model_export.h"

namespace {

using namespace dqs_test;

DB_INPUT_PORT_TYPE P(int port) {
    return DB_INPUT_PORT_TYPE(port);
}

ASM_ARCH_GROUP* sundrav_mio(const ASMDB_ARCH_GROUP_BASE* g) {
    return asmio_search_for_sundrav_mio_arch_groups(g, nullptr, nullptr, true);
}

// GPIO 0 holds the atoms a test makes: an input register (gid 90, in the input path 842), a half-rate
// output-enable DDIO (91, in the output-enable path 840), a DDIO input, an IR FIFO deserializer and a
// read-clock select.
struct SUNDRA_IO {
    BENCH bench{8};
    ASMCC_CHIP_MODEL chip_model;
    ROUTES routes{bench};
    CDB_ATOM_NODE* in_ff = nullptr;
    CDB_ATOM_NODE* hr_oe = nullptr;
    CDB_ATOM_NODE* ddio_in = nullptr;
    CDB_ATOM_NODE* fifo = nullptr;
    CDB_ATOM_NODE* read_clock = nullptr;

    SUNDRA_IO() {
        DEVICE& d = bench.device;
        d.gid(499, 1)->location[DEV_LOCATION_X] = 499;
        for (const auto& [gid, element] : {std::pair<ulong32, int>{500, 842}, {501, 840}}) {
            DEV_GID_RECORD* container = d.gid(gid, element, 1, 499);
            container->location[DEV_LOCATION_X] = static_cast<long32>(gid);
            container->location[DEV_LOCATION_Y] = 0;
            container->location[DEV_LOCATION_Z] = 0;
        }
        d.gid(90, 606, 1, 500);
        d.gid(91, 604, 1, 501);
        bench.start(8);
        ASM_MODEL::register_chip_model(&chip_model);
        INDEX_RESET::reset();
        in_ff = bench.atoms.add(T_FF, 90, 606);
        in_ff->set_mode(394);
        bench.settings().set_enum(in_ff->get_id(), 71, 394);
        hr_oe = bench.atoms.add(CDB_ATOM_IO_KIND_DDIO_OUT, 91, 604);
        ddio_in = bench.atom(T_DDIO_IN, 606);
        fifo = bench.atom(812, 1730);
        read_clock = bench.atom(CDB_ATOM_IO_KIND_READ_FIFO_READ_CLOCK_SELECT, 1104);
        for (CDB_ATOM_NODE* a : {in_ff, hr_oe, ddio_in, fifo, read_clock})
            bench.use(a, 134, 0);
        ASM_MODEL::s_gpio_index = 0;
    }
    ~SUNDRA_IO() { ASM_MODEL::unregister_chip_model(); }

    ASM_ARCH_GROUP* group(int type) { return bench.group(&sundrav_mio, type, 134); }
    void drive(CDB_ATOM_NODE* atom, int port, bool inverted) {
        bench.atoms.builder().connect(bench.atom(T_LCELL, 7), DB_OUTPUT_PORT_TYPE(9), 0, atom, P(port), 0);
        bench.atoms.builder().set_inverted(atom, P(port), 0, inverted);
    }
};

std::string wrote(int type, int value) {
    return std::to_string(type) + "/-1 select(0, " + std::to_string(value) + ")\n";
}

TEST_F(DQS_TEST, SundraExistenceOfTheInputPathTheHalfRateStagesAndTheReadClock) {
    SUNDRA_IO s;
    ASM_ARCH_GROUP* input = s.group(4499);
    ASM_ARCH_GROUP* half_rate = s.group(4510);
    ASM_ARCH_GROUP* read_clock = s.group(4512);
    for (CDB_ATOM_NODE* a : {s.in_ff, s.ddio_in, s.fifo})
        EXPECT_EQ(s.bench.run(input, a), wrote(4499, 1));
    EXPECT_EQ(s.bench.run(input, s.hr_oe), "");
    // The half-rate stage exists with its bypass input driven; the read clock with its clock input.
    EXPECT_EQ(s.bench.run(half_rate, s.hr_oe), wrote(4510, 0));
    s.bench.atoms.builder().tie_vcc(s.hr_oe, P(73), 0);
    EXPECT_EQ(s.bench.run(half_rate, s.hr_oe), wrote(4510, 0));
    s.drive(s.hr_oe, 73, false);
    EXPECT_EQ(s.bench.run(half_rate, s.hr_oe), wrote(4510, 1));
    EXPECT_EQ(s.bench.run(half_rate, s.in_ff), "");
    EXPECT_EQ(s.bench.run(read_clock, s.read_clock), wrote(4512, 0));
    s.drive(s.read_clock, 3405, false);
    EXPECT_EQ(s.bench.run(read_clock, s.read_clock), wrote(4512, 1));
    EXPECT_EQ(s.bench.run(read_clock, s.fifo), "");
    // An atom outside every GPIO block.
    ASM_MODEL::s_gpio_index = -1;
    EXPECT_EQ(s.bench.run(input, s.in_ff), "");
}

TEST_F(DQS_TEST, SundraProgrammableInvertOfTheInputRegisterAndFifoClocks) {
    struct ROW {
        int type;
        CDB_ATOM_NODE* SUNDRA_IO::*atom;
        int port; // -1: the type stands for no port of the atom
    };
    const ROW rows[] = {
        {4500, &SUNDRA_IO::in_ff, 7},  {4500, &SUNDRA_IO::ddio_in, 7}, {4500, &SUNDRA_IO::fifo, 6864},
        {4500, &SUNDRA_IO::hr_oe, -1}, {4524, &SUNDRA_IO::fifo, 6859}, {4524, &SUNDRA_IO::in_ff, -1},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + "/" + std::to_string(row.port));
        SUNDRA_IO s;
        CDB_ATOM_NODE* atom = s.*row.atom;
        ASM_ARCH_GROUP* group = s.group(row.type);
        // Unconnected: nothing.
        EXPECT_EQ(s.bench.run(group, atom), "");
        for (int port : {7, 6864, 6859})
            if (port != row.port)
                s.drive(atom, port, true);
        EXPECT_EQ(s.bench.run(group, atom), "");
        if (row.port == -1)
            continue;
        s.drive(atom, row.port, true);
        EXPECT_EQ(s.bench.run(group, atom), wrote(row.type, 1));
        s.bench.atoms.builder().set_inverted(atom, P(row.port), 0, false);
        EXPECT_EQ(s.bench.run(group, atom), wrote(row.type, 0));
    }
}

TEST_F(DQS_TEST, SundraFifoWriteClockSelectByTheNetworkOfTheClock) {
    struct ROW {
        const char* name;
        ROUTES::PATH path;
        const char* expected; // or the internal error
        bool fails;
    };
    const char* const one_network = "found_clkin0 ^ found_dqsbus ^ found_fclk";
    const ROW rows[] = {
        {"clkin0", {{587, "CLKIN0"}}, "4501/-1 select(0, 0)\n", false},
        {"dqs bus", {{588, "DQS_BUS"}}, "4501/-1 select(0, 1)\n", false},
        // The deserializer's fast clock: set with its other clocks.
        {"fclk", {{587, "FCLK"}}, "", false},
        {"clkin0 and dqs bus", {{587, "CLKIN0"}, {588, "DQS_BUS"}}, one_network, true},
        {"none", {{587, "CLKIN1"}}, one_network, true},
        {"dqs bus named on another type", {{587, "DQS_BUS"}}, one_network, true},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        // The input register's clock is its port 7, the deserializer's its port 6864.
        for (bool deserializer : {false, true}) {
            SUNDRA_IO s;
            CDB_ATOM_NODE* atom = deserializer ? s.fifo : s.in_ff;
            s.routes.drive(atom, deserializer ? 6864 : 7, row.path);
            s.routes.make_current();
            ASM_ARCH_GROUP* group = s.group(4501);
            if (row.fails)
                EXPECT_INTERNAL_ERROR(s.bench.run(group, atom), row.expected, TAG);
            else
                EXPECT_EQ(s.bench.run(group, atom), row.expected);
            EXPECT_EQ(s.bench.run(group, s.hr_oe), "");
        }
    }
}

} // namespace
