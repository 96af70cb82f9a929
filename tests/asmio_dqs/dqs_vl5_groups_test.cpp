// VL5 DQS groups: the DLL naming of the two layouts, the clock-phase settings, the complementary writes
// of a trait-13 device, the FIFO-control resync clock and the writes at an index that does not exist.
#include "dqs_fixture.h"

#include "asmcc_chip_model_export.h"
#include "devicebase/dev_database.h"

#include <functional>

namespace {

using namespace dqs_test;

DB_INPUT_PORT_TYPE P(int port) { return DB_INPUT_PORT_TYPE(port); }

struct VL5 {
    BENCH bench;
    ASMCC_CHIP_MODEL chip_model;
    // `before` adds what the die must hold before the context reads it.
    explicit VL5(int device = 7, const std::function<void(DEVICE&)>& before = {}) : bench(48, device) {
        if (before)
            before(bench.device);
        bench.start();
        ASM_MODEL::register_chip_model(&chip_model);
        INDEX_RESET::reset();
        ASM_MODEL::s_dqs_index = 0;
    }
    ~VL5() { ASM_MODEL::unregister_chip_model(); }
};

// A DLL inside a container element 395 of that name, driving a leveling atom's delay control.
struct DLL_ROW {
    int device;
    const char* container_name;
    bool offset;
    unsigned expected;
    const char* error;
};

TEST_F(DQS_TEST, Vl5DllChoiceByContainerName) {
    const std::vector<DLL_ROW> rows = {
        {97, "dll_l1", false, 0, nullptr},  {392, "x_dll_b0", false, 1, nullptr}, {417, "dll_t0", false, 1, nullptr},
        {97, "dll_r0", false, 0, "Unknown DLL icd string location"},
        {7, "dll_b0", false, 0, nullptr},   {7, "dll_b1", false, 1, nullptr},    {7, "dll_l0", false, 0, nullptr},
        {7, "dll_r", false, 1, nullptr},    {7, "pll_0", false, 0, "Unknown DLL icd string location"},
    };
    for (const DLL_ROW& row : rows) {
        SCOPED_TRACE(std::to_string(row.device) + " " + row.container_name);
        VL5 v(row.device, [&](DEVICE& d) {
            DEV_GID_RECORD* top = d.gid(49, 1);
            top->location[DEV_LOCATION_X] = 49;
            DEV_GID_RECORD* container = d.gid(50, 395, 1, 49);
            container->data.set_string_data(1, row.container_name);
            container->location[DEV_LOCATION_X] = 50;
            container->location[DEV_LOCATION_Y] = 0;
            container->location[DEV_LOCATION_Z] = 0;
            d.gid(51, 640, 1, 50)->location[DEV_LOCATION_X] = 51;
        });
        CDB_ATOM_NODE* dll = v.bench.atoms.add(19, 51, 640);
        CDB_ATOM_NODE* opa = v.bench.atom(CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT, 607);
        v.bench.atoms.builder().connect(dll, DB_OUTPUT_PORT_TYPE(251), 0, opa, P(269), 2);
        ASM_MODEL::s_leveling_index = 4;
        ASM_ARCH_GROUP* group = v.bench.group(&vl5, 497);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(v.bench.run(group, opa), row.error, TAG);
        else
            EXPECT_EQ(v.bench.run(group, opa), "497/-1 select(4, " + std::to_string(row.expected) + ")\n");
    }
}

TEST_F(DQS_TEST, Vl5DelayChainInputsMustAgree) {
    VL5 v;
    CDB_ATOM_NODE* chain = v.bench.atom(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    v.bench.settings().set_bool(chain->get_id(), 413, false);
    // A tied delay-control input selects what a core-routed source selects (2), so two ties agree.
    v.bench.atoms.builder().tie_vcc(chain, P(269), 0);
    v.bench.atoms.builder().tie_gnd(chain, P(269), 6);
    ASM_ARCH_GROUP* group = v.bench.group(&vl5, 345);
    EXPECT_EQ(v.bench.run(group, chain), "345/-1 select(0, 2)\n");
    // Without a DQS index the all-ones index is no block: nothing is written.
    ASM_MODEL::s_dqs_index = -1;
    EXPECT_EQ(v.bench.run(group, chain), "");
    ASM_MODEL::s_dqs_index = 0;
    v.bench.settings().set_bool(chain->get_id(), 413, true);
    v.bench.atoms.builder().tie_vcc(chain, P(270), 0);
    ASM_ARCH_GROUP* offset = v.bench.group(&vl5, 348);
    EXPECT_INTERNAL_ERROR(v.bench.run(offset, chain),
                          "dqs_delay_chain error:  dqs_offsetctrl_enable==true but offsetctrlin is connected to vcc/gnd",
                          TAG);
}

// A clock-phase select of a sub-block name, fed by a leveling chain of a clock source.
struct PHASE_ROW {
    const char* name;
    int type;
    int clock_source; // -1: no leveling chain feeds it
    long32 phase;
    const char* expected;
    const char* error;
};

TEST_F(DQS_TEST, Vl5ClockPhaseSettingBySourceAndPhase) {
    const std::vector<PHASE_ROW> rows = {
        {"dqs_select", 455, 0, 3, "455/-1 select(0, 3)\n", nullptr},
        {"dqs_select", 455, 2, 2, "455/-1 select(0, 6)\n", nullptr},
        {"dqs_select", 455, 1, 2, "455/-1 select(0, 10)\n", nullptr},
        {"addr_select", 448, 1, 0, "448/-1 select(0, 8)\n", nullptr},
        {"dqs_select", 448, 0, 0, "", nullptr},
        {"io_clkdiv0", 455, 0, 0, "", nullptr},
        {"rsc_0phase_select", 449, 0, 0, "", nullptr},
        {"dqs_select", 455, 0, 4, "", "Unexpected phase setting"},
        {"dqs_select", 455, 3, 1, "", "Unknown clock phase select input clock type"},
        {"dqs_select", 455, -1, 1, "",
         "s_cga_interface->get_enum_data(leveling_delay_chain_atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, &clk_source)"},
        {"dqsx_select", 455, 0, 1, "", "result_sel_type != ASM_DQS_CLK_PHASE_TYPE_MAX"},
    };
    for (const PHASE_ROW& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.type));
        VL5 v;
        CDB_ATOM_NODE* select = v.bench.atom(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT, 834);
        v.bench.record(select).data.set_string_data(1, row.name);
        v.bench.settings().set_int(select->get_id(), 324, row.phase);
        if (row.clock_source >= 0) {
            CDB_ATOM_NODE* chain = v.bench.atom(CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN, 743);
            v.bench.settings().set_enum(chain->get_id(), 134, row.clock_source);
            v.bench.atoms.builder().connect(chain, DB_OUTPUT_PORT_TYPE(384), 0, select, P(3079), 1);
        }
        ASM_ARCH_GROUP* group = v.bench.group(&vl5, row.type);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(v.bench.run(group, select), row.error, TAG);
        else
            EXPECT_EQ(v.bench.run(group, select), row.expected);
    }
}

TEST_F(DQS_TEST, Vl5ComplementaryWritesOnATrait13Device) {
    VL5 v;
    DEV_DATABASE_BUILDER builder(true);
    builder.add_family(DEV_FAMILY_ENUM(14), "F14");
    builder.add_device(DEV_DEVICE_ENUM(413), DEV_FAMILY_ENUM(14), "D413");
    builder.add_part(DEV_PART_ENUM(2), "T13", DEV_DEVICE_ENUM(413)).traits.insert(13);
    std::shared_ptr<const DEV_DEVICE_DATA> data(std::shared_ptr<void>(), &v.bench.device.data());
    DEV_BASIC_INFO basic(DEV_FAMILY_ENUM(14), DEV_DEVICE_ENUM(413), DEV_PART_ENUM(2), data);
    const ASM_DDB_PROXY* plain = ASM_MODEL::s_ddb_proxy;
    ASM_DDB_PROXY proxy(&basic, plain->get_die_info(), plain->get_pad_info(), plain->get_pkg_info(), DEV_SPEED_ENUM(6));
    ASM_MODEL::register_ddb_proxy(&proxy);
    v.bench.device.relation("dqs_to_dqs_complementary_index", 0, 3);

    CDB_ATOM_NODE* select = v.bench.atom(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT, 834);
    v.bench.record(select).data.set_string_data(1, "dqs_select");
    v.bench.settings().set_bool(select->get_id(), 234, true);
    CDB_ATOM_NODE* chain = v.bench.atom(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    v.bench.settings().set_bool(chain->get_id(), 490, true);
    ASM_ARCH_GROUP* phase_row = v.bench.group(&vl5, 453);
    ASM_ARCH_GROUP* chain_row = v.bench.group(&vl5, 343);
    EXPECT_EQ(v.bench.run(phase_row, select), "453/-1 select(0, 1)\n453/-1 select(3, 1)\n");
    EXPECT_EQ(v.bench.run(chain_row, chain), "343/-1 select(0, 1)\n");
    // A DQS block without a complementary one on such a device is a fault of the device data.
    ASM_MODEL::s_dqs_index = 1;
    EXPECT_INTERNAL_ERROR(v.bench.run(phase_row, select), "complementary_index != static_cast<DWORD>(-1)", TAG);
    ASM_MODEL::register_ddb_proxy(plain);
}

TEST_F(DQS_TEST, Vl5ResyncClockReadsTheLevelingMuxRecord) {
    VL5 v;
    CDB_ATOM_NODE* divider = v.bench.atom(CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER, 631);
    ASM_ARCH_GROUP* group = v.bench.group(&vl5, 495);
    // No record for the DQS index: nothing.
    EXPECT_EQ(v.bench.run(group, divider), "");
    CDB_ATOM_NODE* half_rate = v.bench.atom(CDB_ATOM_IO_KIND_HALF_RATE_INPUT, 634);
    ASM_MODEL::s_gpio_index = 2;
    EXPECT_INTERNAL_ERROR(v.bench.run(group, half_rate), "Half rate input atom not supported", TAG);
}

TEST_F(DQS_TEST, Vl5PhyClockPowerSavingWritesOnlyAServedDqsBlock) {
    VL5 v;
    CDB_ATOM_NODE* fifo = v.bench.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
    v.bench.use(fifo, 134, 2);
    v.bench.use(fifo, 134, 3);
    v.bench.model->conversion(134, 52, 2, 1);
    ASM_ARCH_GROUP* group = v.bench.group(&vl5, 956);
    ASM_MODEL::s_gpio_index = 2;
    EXPECT_EQ(v.bench.run(group, fifo), "956/-1 select(1, 1)\n");
    // A GPIO block behind no DQS block: no write at the all-ones index.
    ASM_MODEL::s_gpio_index = 3;
    EXPECT_EQ(v.bench.run(group, fifo), "");
}

TEST_F(DQS_TEST, Vl5StaticAndCalibrationValues) {
    VL5 v;
    v.bench.model->conversion(52, 134, 0, 6);
    v.bench.model->conversion(52, 5, 0, 4);
    CDB_ATOM_NODE* pad = v.bench.atom(T_IO_PAD, 602);
    v.bench.use(pad, 134, 6);
    v.bench.settings().set_uint(pad->get_id(), 156, 0xAB);
    CDB_ATOM_NODE* control = v.bench.atom(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629);
    CDB_ATOM_NODE* config = v.bench.atom(CDB_ATOM_IO_KIND_DQS_CONFIG, 636);
    v.bench.settings().set_uint(control->get_id(), 421, 1);
    EXPECT_EQ(v.bench.run(v.bench.group(&vl5, 379), control), "379/-1 select(0, 5)\n");
    EXPECT_EQ(v.bench.run(v.bench.group(&vl5, 381), control), "381/-1 select(0, 11)\n");
    EXPECT_EQ(v.bench.run(v.bench.group(&vl5, 384), control), "384/-1 select(0, 0)\n");
    EXPECT_EQ(v.bench.run(v.bench.group(&vl5, 385), control), "385/-1 select(0, 0)\n");
    v.bench.settings().set_int(config->get_id(), 411, 12);
    EXPECT_EQ(v.bench.run(v.bench.group(&vl5, 946), config), "946/-1 select(0, 12)\n");
    EXPECT_EQ(v.bench.run(v.bench.group(&vl5, 959), config), "959/-1 select(0, 1)\n");
    v.bench.settings().set_int(config->get_id(), 411, 13);
    EXPECT_INTERNAL_ERROR(v.bench.run(v.bench.group(&vl5, 946), config), "Illegal DCA calibration input select value",
                          TAG);
}

} // namespace
