// The buffer-side groups of an I/O cell: I/O standard and input buffer, pull-up, bus hold, strengths,
// duty cycle, differential outputs, termination, PLL select and the Sundra V FIFO paths, with what they
// give pins without an atom at the end of the phase.
#include "asmio_fixture.h"

#include "asmio_buffer.h"
#include "asmio_cdatain.h"
#include "asmio_export.h"
#include "asmio_leveling.h"
#include "asmio_sundrav_fifo.h"
#include "asmio_termination.h"
#include "bitsbase/asmdb_arch_group.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "netutil/cut_atom_io_pins.h"
#include "netutil/cut_atom_util.h"
#include "settingsfile/cfg_settings.h"

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <typeinfo>

namespace {

using namespace asmio_test;

DB_INPUT_PORT_TYPE IN(int p) { return DB_INPUT_PORT_TYPE(p); }
DB_OUTPUT_PORT_TYPE OUT(int p) { return DB_OUTPUT_PORT_TYPE(p); }

// GPIOs 0..count-1 of base family `family` (8, 14 or 48): pad gids 100+i (element 602), input buffers
// 200+i (599), output buffers 300+i (600), the relations the family's model needs.
struct CELLS {
    DEVICE device;
    explicit CELLS(int family, int count = 4) : device(family) {
        std::vector<ulong32> gids;
        for (int g = 0; g < count; ++g) {
            // The cell's pad (no calibration pad) and buffers share one location.
            DEV_PAD_RECORD& pad = device.pad(100 + g);
            pad.data.set_bool_data(35, false);
            pad.data.set_bool_data(36, false);
            for (ulong32 gid : {100u + g, 200u + g, 300u + g}) {
                DEV_GID_RECORD* record = const_cast<DEV_GID_RECORD*>(device.data().find_gid(gid));
                if (record == nullptr)
                    record = device.gid(gid, gid < 200 ? 602 : gid < 300 ? 599 : 600);
                record->location[13] = g;
                record->location[14] = 0;
            }
            gids.push_back(100 + g);
            device.relation("gpio_to_io_4iomodule", g, g / 4);
            device.relation("gpio_to_group_index", g, g % 4);
            device.relation("gpio_to_dqs_index", g, 0);
            device.relation("gpio_to_ir_ioregdqs16_block_index", g, 0);
            device.relation("gpio_to_ir_ioregdqs16_group_index", g, g);
            device.relation("gpio_to_ir_ioregdqs12_block_index", g, 0);
            device.relation("gpio_to_ir_ioregdqs12_group_index", g, g);
            // No GPIO is in a reference-voltage module.
            device.relation("gpio_vref_to_io_4iomodule_vref", g, -2);
            device.relation("gpio_vref_to_group_index", g, -2);
        }
        device.io_table(134, gids);
        device.io_table(52, {});
        device.element(743);
        device.element(1675);
    }
    DEV_PAD_RECORD& pad(int g) {
        for (DEV_PAD_RECORD& p : device.data().m_pads)
            if (p.gid == static_cast<ulong32>(100 + g))
                return p;
        throw std::logic_error("no pad");
    }
};

// The atoms of one I/O cell at GPIO g, connected as the netlist connects them.
struct CELL {
    CDB_ATOM_NODE* pad = nullptr;
    CDB_ATOM_NODE* ibuf = nullptr;
    CDB_ATOM_NODE* obuf = nullptr;
    int gpio = 0;
};

class BUFFER_TEST : public PIN_MODEL_TEST {
protected:
    // A cell with a pad and the buffers asked for; the input buffer feeds a logic atom.
    CELL cell(int g, bool input, bool output, int standard = 9) {
        CELL c;
        c.gpio = g;
        c.pad = m_atoms->add(T_IO_PAD, 100 + g, 602, "pad");
        set_enum(c.pad, 15, standard);
        set_enum(c.pad, 17, 0);
        if (input) {
            c.ibuf = m_atoms->add(T_IO_IBUF, 200 + g, 599, "ibuf");
            m_atoms->builder().connect(c.pad, OUT(116), 0, c.ibuf, IN(10), 0);
            CDB_ATOM_NODE* logic = m_atoms->add(T_LCELL, 5000 + g, 7, "logic");
            m_atoms->builder().connect(c.ibuf, OUT(114), 0, logic, IN(0), 0);
            set_enum(c.ibuf, 19, 1);
        }
        if (output) {
            c.obuf = m_atoms->add(T_IO_OBUF, 300 + g, 600, "obuf");
            m_atoms->builder().connect(c.obuf, OUT(114), 0, c.pad, IN(24), 0);
            CDB_ATOM_NODE* logic = m_atoms->add(T_LCELL, 6000 + g, 7, "src");
            m_atoms->builder().connect(logic, OUT(0), 0, c.obuf, IN(9), 0);
            set_enum(c.obuf, 19, 1);
            set_int(c.obuf, 245, 0);
            set_int(c.obuf, 246, 25);
        }
        // The buffers' routing elements stand at the pad.
        for (CDB_ATOM_NODE* buffer : {c.ibuf, c.obuf})
            if (buffer != nullptr) {
                m_res.push_back(std::make_unique<CDB_RE_NODE>(CDB_RE_TYPE(587), static_cast<ulong32>(100 + g)));
                buffer->set_routing_element(m_res.back().get());
            }
        m_cells.push_back(c);
        return c;
    }
    static void set_enum(CDB_ATOM_NODE* atom, int id, int value) {
        ASM_MODEL::s_cga_interface->set_enum_data(atom, CGA_ENUM_DATA_ENUM(id), value);
    }
    static void set_int(CDB_ATOM_NODE* atom, int id, long32 value) {
        ASM_MODEL::s_cga_interface->set_int_data(atom, CGA_INT_DATA_ENUM(id), value);
    }
    static void set_bool(CDB_ATOM_NODE* atom, int id, bool value) {
        ASM_MODEL::s_cga_interface->set_bool_data(atom, CGA_BOOL_DATA_ENUM(id), value);
    }

    // The arch group of a type over block type 134 (index -1), recording into the shared log.
    const ASMDB_ARCH_GROUP_BASE* arch(int type, int block_type = 134, long32 index = -1) {
        m_arch.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(
            ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), index, &m_log));
        m_arch.back()->set_bit_layout(0, 1u << 21); // room for every drive-strength code
        return m_arch.back().get();
    }

    // The pin model sees every atom of the cells first, then the group, cell by cell; the end of the
    // phase follows when the group subscribes. The writes as "index=value" lines.
    std::string run(MODEL& model, ASM_ARCH_GROUP& group) {
        ASMDB_SETTING_STREAMS streams;
        for (const CELL& c : m_cells)
            for (CDB_ATOM_NODE* atom : {c.pad, c.ibuf, c.obuf})
                if (atom != nullptr && m_fed.insert(atom).second) {
                    ASM_MODEL::s_gpio_index = c.gpio;
                    model.process_atom(atom, streams);
                }
        for (const CELL& c : m_cells)
            for (CDB_ATOM_NODE* atom : {c.pad, c.ibuf, c.obuf})
                if (atom != nullptr) {
                    ASM_MODEL::s_gpio_index = c.gpio;
                    group.process_atom(atom, streams);
                }
        ASM_MODEL::s_gpio_index = -1;
        if (group.query_end_of_phase() != 0)
            group.process_end_of_phase(streams);
        return written();
    }
    std::string written() {
        std::ostringstream out;
        for (const ASMDB_SELECT_RECORD& r : m_log)
            out << r.index << "=" << r.value << " ";
        m_log.clear();
        return out.str();
    }

    // A fresh netlist for the next case.
    void reset_atoms() {
        m_cells.clear();
        m_fed.clear();
        m_atoms = std::make_unique<ATOMS>();
    }

    std::set<const CDB_ATOM_NODE*> m_fed; // the atoms the pin model has seen
    std::vector<std::unique_ptr<CDB_RE_NODE>> m_res;
    std::unique_ptr<ATOMS> m_atoms = std::make_unique<ATOMS>();
    std::vector<CELL> m_cells;
    std::vector<ASMDB_SELECT_RECORD> m_log;
    std::vector<std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP>> m_arch;
};

// ---- factories ----

TEST_F(BUFFER_TEST, FactoryRowsGiveTheBufferTerminationLevelingAndSundraPathClasses) {
    struct ROW {
        ASMIO_FACTORY_ID factory;
        ulong32 type;
        const char* name; // null: no row
    };
    const ROW rows[] = {
        {ASMIO_FACTORY_MIO, 147, "ASMIO_MIO_SSTL_LVDS_BUFFER_USED"},
        {ASMIO_FACTORY_MIO, 148, "ASMIO_MIO_INPUT_BUFFER_IOCSR_STD"},
        {ASMIO_FACTORY_MIO, 149, "ASMIO_MIO_CORE_PLL_SELECT"},
        {ASMIO_FACTORY_MIO, 150, "ASMIO_MIO_GRENDAL_CORE_PLL_SELECT"},
        {ASMIO_FACTORY_MIO, 151, "ASMIO_MIO_ZARVID_CORE_PLL_SELECT"},
        {ASMIO_FACTORY_MIO, 152, "ASMIO_MIO_TERMINATION_CONTROL_SELECT"},
        {ASMIO_FACTORY_MIO, 153, "ASMIO_MIO_TERMINATION_CONTROL_ENABLE"},
        {ASMIO_FACTORY_MIO, 154, "ASMIO_MIO_TERMINATION_CONTROL_RUPDN"},
        {ASMIO_FACTORY_MIO, 155, "ASMIO_MIO_TERMINATION_CONTROL_SHIFT"},
        {ASMIO_FACTORY_MIO, 156, "ASMIO_MIO_PARALLEL_TERMINATION_CONTROL"},
        {ASMIO_FACTORY_MIO, 157, "ASMIO_MIO_DYNAMIC_TERMINATION_CONTROL"},
        {ASMIO_FACTORY_MIO, 158, "ASMIO_MIO_TERMINATION_MODE"},
        {ASMIO_FACTORY_MIO, 227, "ASMIO_MIO_SET_SLEW_RATE"},
        {ASMIO_FACTORY_MIO, 228, "ASMIO_MIO_SET_SLEW_RATE"},
        {ASMIO_FACTORY_MIO, 229, "ASMIO_MIO_SET_SLEW_RATE"},
        {ASMIO_FACTORY_MIO, 230, "ASMIO_MIO_SET_VOD"},
        {ASMIO_FACTORY_MIO, 231, "ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE"},
        {ASMIO_FACTORY_MIO, 232, "ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT"},
        {ASMIO_FACTORY_MIO, 233, "ASMIO_MIO_LVDS_TERMINATION_ENABLE"},
        {ASMIO_FACTORY_MIO, 236, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE"},
        {ASMIO_FACTORY_MIO, 241, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE"},
        {ASMIO_FACTORY_MIO, 242, "ASMIO_MIO_USE_PCI_DIODE_CLAMP"},
        {ASMIO_FACTORY_MIO, 243, "ASMIO_MIO_SET_PULLDOWN_STRENGTH"},
        {ASMIO_FACTORY_MIO, 244, "ASMIO_MIO_SET_PULLUP_STRENGTH"},
        {ASMIO_FACTORY_MIO, 245, "ASMIO_MIO_SET_DRIVE_STRENGTH"},
        {ASMIO_FACTORY_MIO, 246, "ASMIO_MIO_LVDS_IN_EQUALIZER"},
        {ASMIO_FACTORY_MIO, 247, "ASMIO_MIO_LVDS_OUTPUT_TERMINATION_RESISTANCE"},
        {ASMIO_FACTORY_MIO, 249, "ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT"},
        {ASMIO_FACTORY_MIO, 250, "ASMIO_MIO_SELECT_IOST_DIRT"},
        {ASMIO_FACTORY_MIO, 301, "ASMIO_MIO_USE_BUS_HOLD"},
        {ASMIO_FACTORY_MIO, 302, "ASMIO_MIO_USE_PULL_UP"},
        {ASMIO_FACTORY_MIO, 303, "ASMIO_MIO_OUTPUT_DUTY_CYCLE"},
        {ASMIO_FACTORY_MIO, 2458, "ASMIO_MIO_RLX_CORE_PLL_SELECT"},
        {ASMIO_FACTORY_MIO, 2545, "ASMIO_MIO_OUTPUT_ENABLE"},
        {ASMIO_FACTORY_MIO, 2614, "ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK"},
        {ASMIO_FACTORY_MIO, 2770, "ASMIO_LEVELING_DELAY_CHAIN_CLK_SEL"},
        {ASMIO_FACTORY_MIO, 2771, "ASMIO_LEVELING_DELAY_CHAIN_PLL_SEL"},
        {ASMIO_FACTORY_MIO, 2772, "ASMIO_LEVELING_DELAY_CHAIN_INPUT_DELAY"},
        {ASMIO_FACTORY_MIO, 2773, "ASMIO_LEVELING_DELAY_CHAIN_POWER_SVG"},
        {ASMIO_FACTORY_MIO, 2777, "ASMIO_LEVELING_DELAY_CHAIN_DQS_DCC"},
        {ASMIO_FACTORY_MIO, 2778, "ASMIO_LEVELING_DELAY_CHAIN_DQ_DCC"},
        {ASMIO_FACTORY_MIO, 3197, "ASMIO_PHYCLK_2X1_MUX"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 147, "ASMIO_MIO_SSTL_LVDS_BUFFER_USED"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 148, "ASMIO_MIO_INPUT_BUFFER_IOCSR_STD"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 149, nullptr},
        {ASMIO_FACTORY_SUNDRAV_MIO, 150, "ASMIO_MIO_GRENDAL_CORE_PLL_SELECT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 154, "ASMIO_MIO_TERMINATION_CONTROL_RUPDN"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 155, "ASMIO_MIO_TERMINATION_CONTROL_SHIFT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 158, "ASMIO_MIO_TERMINATION_MODE"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 227, nullptr},
        {ASMIO_FACTORY_SUNDRAV_MIO, 229, "ASMIO_MIO_SET_SLEW_RATE"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 230, "ASMIO_MIO_SET_VOD"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 231, "ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 232, "ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 233, "ASMIO_MIO_LVDS_TERMINATION_ENABLE"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 242, "ASMIO_MIO_USE_PCI_DIODE_CLAMP"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 245, "ASMIO_MIO_SET_DRIVE_STRENGTH"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 249, "ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 250, nullptr},
        {ASMIO_FACTORY_SUNDRAV_MIO, 301, "ASMIO_MIO_USE_BUS_HOLD"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 302, "ASMIO_MIO_USE_PULL_UP"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 303, "ASMIO_MIO_OUTPUT_DUTY_CYCLE"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2576, "ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_MUX_SELECT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2614, "ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2693, "ASMIO_MIO_LEVELING_CLK_ENA"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2699, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PHYCLK_ENA"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2704, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_CLK_SEL"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2706, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PLL_SEL"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 2770, nullptr},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4488, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4492, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4493, nullptr},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4498, "ASMIO_MIO_LEVELING_PROGRAMMABLE_INVERT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4485, "ASMIO_MIO_BITSLIP_CFG"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4486, "ASMIO_MIO_TXOUT_FCLK_SELECT"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4487, "ASMIO_MIO_INPUT_PATH_CE_EN"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4496, "ASMIO_MIO_IP_SC_OR_FIFO_MODE_SEL"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4497, "ASMIO_MIO_FIFO_MODE_SEL"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4507, "ASMIO_MIO_OE_2X_CLK_EN"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4508, "ASMIO_MIO_OE_2X_CLK_INV"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4509, "ASMIO_MIO_OE_HALF_RATE_BYP_MUX"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4511, "ASMIO_MIO_FIFO_RCLK_SEL_MUX"},
        {ASMIO_FACTORY_SUNDRAV_MIO, 4561, "ASMIO_PELLIXV_RX_ENABLE_LOOPBACK_PATH"},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(std::to_string(row.factory) + "/" + std::to_string(row.type));
        const ASMIO_FACTORY_ROW* found = asmio_find_factory_row(row.factory, row.type);
        if (row.name == nullptr) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->class_name, row.name);
    }
}

// ---- I/O standard and input buffer ----

TEST_F(BUFFER_TEST, InputBufferControlStandardByStandardReservedTypeAndVrefPinsAtTheEnd) {
    CELLS f(8, 4);
    f.pad(3).data.set_int_data(32, 1); // pin 3 serves as reference-voltage pin
    f.pad(3).data.set_string_data(5, "VREFPAD");
    f.pad(3).data.set_bool_data(0, false);
    CONTEXT context(f.device, 8);
    auto model = context.build();
    cell(0, true, false, 9);
    CELL output_only = cell(1, false, true, 9);
    CELL reserved = cell(2, true, false, 9);
    set_enum(reserved.pad, 17, 3);
    (void)output_only;
    ASMIO_MIO_INPUT_BUFFER_IOCSR_STD group(arch(148));
    const ulong32 class_of_15v = model->get_io_input_buffer_control_setting(DEV_IO_STANDARD_ENUM(9));
    // The input pin gets the class of its standard, the output-only and reserved pins 3, and the
    // reference-voltage pin 1 at the end of the phase (the group subscribes to it, so VREF pins are set).
    EXPECT_EQ(run(*model, group), "0=" + std::to_string(class_of_15v) + " 1=3 2=3 3=1 ");
}

TEST_F(BUFFER_TEST, SstlLvdsBufferTablesNarrowAndWide) {
    struct CASE {
        int family, standard;
        const char* written; // null: the internal error
    };
    for (const CASE& c : {CASE{50, 55, ""}, CASE{42, 55, "0=1 "}, CASE{50, 26, "0=1 "}, CASE{42, 4, ""},
                          CASE{50, 16, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.standard));
        reset_atoms();
        CELLS f(c.family == 42 ? 14 : 14, 1);
        CONTEXT context(f.device);
        auto model = context.build();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.family));
        cell(0, true, false, c.standard);
        ASMIO_MIO_SSTL_LVDS_BUFFER_USED group(arch(147));
        if (c.written == nullptr)
            EXPECT_INTERNAL_ERROR(run(*model, group), "Unknown I/O Standard", TAG);
        else
            EXPECT_EQ(run(*model, group), c.written);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(14));
    }
}

TEST_F(BUFFER_TEST, PseudoDifferentialOutputTableCoversEverySundraStandard) {
    // Standard and setting at GPIO g: the single-ended standards 0, RSDS and Mini-LVDS 1, LVDS and LVPECL 0.
    const std::vector<std::pair<int, int>> standards = {{7, 0}, {8, 0}, {9, 0}, {10, 0},
                                                        {47, 0}, {55, 1}, {59, 1}, {61, 0}};
    CELLS f(8, 12); // whole 4-I/O modules
    for (int g = 0; g < 12; ++g)
        f.pad(g).data.set_bool_data(66, true);
    CONTEXT context(f.device, 8);
    auto model = context.build();
    std::string expected;
    for (std::size_t g = 0; g < standards.size(); ++g) {
        cell(static_cast<int>(g), false, true, standards[g].first);
        expected += std::to_string(g) + "=" + std::to_string(standards[g].second) + " ";
    }
    ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT group(arch(249));
    EXPECT_EQ(run(*model, group), expected);
    // A standard outside the table still stops.
    cell(static_cast<int>(standards.size()), false, true, 16);
    EXPECT_INTERNAL_ERROR(run(*model, group), "Unknown I/O Standard", TAG);
}

// ---- pull-up, bus hold, strengths, duty cycle ----

TEST_F(BUFFER_TEST, DriveStrengthCodesAndRangesByFamily) {
    struct CASE {
        int family;
        long32 pullup, pulldown;
        const char* written; // the atom phase's write, or the internal error's text
        bool fails;
    };
    const CASE cases[] = {
        {8, 1023, 1023, "0=1048575 ", false},
        {8, 3, 25, "0=3097 ", false},
        {8, 1024, 0, "pullup_strength >= 0 && pullup_strength <= 1023", true},
        {8, 0, -1, "pulldown_strength >= 0 && pulldown_strength <= 1023", true},
        {48, 255, 255, "0=65535 ", false},
        {48, 256, 0, "pullup_strength >= 0 && pullup_strength <= 255", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + ": " + std::to_string(c.pullup) + "/" + std::to_string(c.pulldown));
        reset_atoms();
        CELLS f(c.family, 4);
        CONTEXT context(f.device, c.family);
        auto model = context.build();
        CELL out = cell(0, false, true);
        set_int(out.obuf, 245, c.pullup);
        set_int(out.obuf, 246, c.pulldown);
        ASMIO_MIO_SET_DRIVE_STRENGTH group(arch(245));
        ASMDB_SETTING_STREAMS streams;
        ASM_MODEL::s_gpio_index = 0;
        for (CDB_ATOM_NODE* atom : {out.pad, out.obuf})
            model->process_atom(atom, streams);
        if (c.fails) {
            EXPECT_INTERNAL_ERROR(group.process_atom(out.obuf, streams), c.written, TAG);
        } else {
            group.process_atom(out.obuf, streams);
            EXPECT_EQ(written(), c.written);
        }
        ASM_MODEL::s_gpio_index = -1;
    }
}

TEST_F(BUFFER_TEST, DriveStrengthAtTheEndTracksProgrammedPinsAndZeroesVrefPins) {
    // Pins: 0 drives (written in the atom phase), 1 input only, 2 an output whose enable is tied to its
    // inactive level (it never drives: no code), 3 a reference-voltage pin.
    for (const char* glitch : {"off", "on"}) {
        SCOPED_TRACE(glitch);
        reset_atoms();
        zen_test::SCOPED_SWITCH reproduce("asmio_reproduce_glitch_before_usermode", glitch);
        CELLS f(8, 4);
        f.pad(3).data.set_int_data(32, 1);
        f.pad(3).data.set_string_data(5, "VREFPAD");
        f.pad(3).data.set_bool_data(0, false);
        CONTEXT context(f.device, 8);
        auto model = context.build();
        cell(0, false, true);
        cell(1, true, false);
        CELL never = cell(2, false, true);
        m_atoms->builder().tie_gnd(never.obuf, IN(21), 0);
        never.obuf->set_port_answer(IN(21), CDB_ATOM_PORT_ACTIVE_HIGH, true);
        ASMIO_MIO_SET_DRIVE_STRENGTH group(arch(245));
        // Tracked, the used pins without a code get 0; untracked they keep theirs. VREF pins get 0.
        EXPECT_EQ(run(*model, group), std::string(glitch) == "off" ? "0=25 1=0 2=0 3=0 3=0 " : "0=25 3=0 ");
    }
}

TEST_F(BUFFER_TEST, BusHoldAndPullUpAtTheEndFollowTheReservedModeAndThePadConfiguration) {
    struct CASE {
        int reserved_mode;
        bool force;
        const char* bus_hold;
        const char* pull_up;
    };
    // Pins: 0 used, 1 unused, 2 unused with chip configuration 2, 3 unbonded.
    for (const CASE& c : {CASE{3, false, "1=1 2=1 ", "1=0 2=1 3=0 "}, CASE{4, false, "", "1=1 2=1 3=0 "},
                          CASE{0, true, "", "1=0 2=1 3=1 "}}) {
        SCOPED_TRACE("mode " + std::to_string(c.reserved_mode) + (c.force ? " forced" : ""));
        reset_atoms();
        CELLS f(8, 4);
        f.pad(3).data.set_bool_data(0, false);
        CONTEXT context(f.device, 8, c.reserved_mode);
        context.chip().set_config_at_unused_pad(2, 2);
        auto model = context.build();
        CELL used = cell(0, true, false);
        set_bool(used.ibuf, 24, false);
        set_bool(used.pad, 23, false);
        zen_test::SCOPED_SWITCH force("asm_pe_force_weak_pull_up", c.force ? "on" : "off");
        ASMIO_MIO_USE_BUS_HOLD hold(arch(301));
        EXPECT_EQ(run(*model, hold), std::string("0=0 ") + c.bus_hold);
        ASMIO_MIO_USE_PULL_UP pull(arch(302));
        std::string expected = std::string("0=0 ") + c.pull_up;
        EXPECT_EQ(run(*model, pull), expected);
    }
}

TEST_F(BUFFER_TEST, DutyCycleSettingsAndTheDoubledDelayOfFamily48) {
    struct CASE {
        int family, duty;
        long32 delay;
        const char* written; // or the internal error's text
        bool fails;
    };
    const CASE cases[] = {
        {8, 1, 0, "0=0 ", false},       {8, 2, 50, "0=4 ", false},   {8, 3, 150, "0=3 ", false},
        {8, 4, 100, "0=8 ", false},     {48, 3, 75, "0=3 ", false},  {8, 3, 75, "Unexpected delay value", true},
        {8, 5, 50, "Unexpected Duty Cycle Enum", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + ": " + std::to_string(c.duty) + "/" + std::to_string(c.delay));
        reset_atoms();
        CELLS f(c.family, 4);
        CONTEXT context(f.device, c.family);
        auto model = context.build();
        CELL out = cell(0, false, true);
        set_enum(out.obuf, 16, c.duty);
        set_int(out.obuf, 301, c.delay);
        ASMIO_MIO_OUTPUT_DUTY_CYCLE group(arch(303));
        if (c.fails)
            EXPECT_INTERNAL_ERROR(run(*model, group), c.written, TAG);
        else
            EXPECT_EQ(run(*model, group), c.written);
    }
}

// ---- termination ----

TEST_F(BUFFER_TEST, TerminationModeByBufferKindsAndDynamicControl) {
    struct CASE {
        int ibuf_kind, obuf_kind;
        int dynamic; // 0 unconnected, 1 driven, 2 tied to its active level
        const char* written; // or the internal error
        bool fails;
    };
    const CASE cases[] = {
        {1, 1, 0, "0=0 ", false},  {1, 13, 0, "0=1 ", false}, {1, 1, 1, "0=2 ", false},
        {1, 13, 1, "0=3 ", false}, {21, 1, 0, "0=4 ", false}, {21, 1, 1, "0=2 ", false},
        {21, 1, 2, "0=4 ", false}, {1, 1, 2, "use_rt_calibration", true}, {2, 1, 0, nullptr, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.ibuf_kind) + "/" + std::to_string(c.obuf_kind) + "/" + std::to_string(c.dynamic));
        reset_atoms();
        CELLS f(14, 1);
        CONTEXT context(f.device);
        auto model = context.build();
        CELL both = cell(0, true, true);
        set_enum(both.ibuf, 19, c.ibuf_kind);
        set_enum(both.obuf, 19, c.obuf_kind);
        both.obuf->set_port_answer(IN(567), CDB_ATOM_PORT_ACTIVE_HIGH, true);
        if (c.dynamic == 1) {
            CDB_ATOM_NODE* control = m_atoms->add(T_LCELL, 7000, 7, "oct");
            m_atoms->builder().connect(control, OUT(0), 0, both.obuf, IN(567), 0);
        } else if (c.dynamic == 2) {
            m_atoms->builder().tie_vcc(both.obuf, IN(567), 0);
        }
        ASMIO_MIO_TERMINATION_MODE group(arch(158));
        if (!c.fails)
            EXPECT_EQ(run(*model, group), c.written);
        else if (c.written != nullptr)
            EXPECT_INTERNAL_ERROR(run(*model, group), c.written, TAG);
        else
            EXPECT_ANY_THROW(run(*model, group));
    }
}

TEST_F(BUFFER_TEST, ParallelTerminationWritesThePartnerOnlyAtAnIndexOfTheIoBlocks) {
    // A differential pad with calibrated parallel termination also enables its partner's; a partner
    // that lies in no I/O block has no index, so nothing is written for it.
    struct CASE {
        ulong32 partner_gid;
        const char* written;
    };
    for (const CASE& c : {CASE{101, "0=1 1=1 "}, CASE{9999, "0=1 "}}) {
        SCOPED_TRACE(c.partner_gid);
        reset_atoms();
        CELLS f(14, 2);
        f.device.data().add_io_standard(DEV_IO_STANDARD_ENUM(47)).set_bool_data(11, true);
        f.pad(0).data.set_bool_data(64, true);
        f.device.gid(9999, 602);
        CONTEXT context(f.device);
        ASM_MODEL::register_cut_io_util(DEV_FAMILY_ENUM(14));
        auto model = context.build();
        CELL in = cell(0, true, false, 47);
        set_enum(in.ibuf, 19, 21);
        CDB_ATOM_NODE* partner = m_atoms->add(T_IO_PAD, c.partner_gid, 602, "partner");
        CUT_ATOM_IO::pin_data(in.pad).partner = partner;
        ASMIO_MIO_PARALLEL_TERMINATION_CONTROL group(arch(156));
        EXPECT_EQ(run(*model, group), c.written);
        CUT_ATOM_IO::pin_data(in.pad).partner = nullptr;
        ASM_MODEL::unregister_cut_io_util();
    }
}

TEST_F(BUFFER_TEST, LvdsInputTerminationOnTheNegativePinStops) {
    CELLS f(14, 2);
    f.pad(0).data.set_bool_data(122, true);
    f.pad(1).data.set_bool_data(122, true);
    f.pad(0).data.set_bool_data(66, true);
    CONTEXT context(f.device);
    ASM_MODEL::register_cut_io_util(DEV_FAMILY_ENUM(14));
    auto model = context.build();
    CELL positive = cell(0, true, false, 47);
    set_enum(positive.ibuf, 19, 4);
    ASMIO_MIO_LVDS_TERMINATION_ENABLE group(arch(233));
    EXPECT_EQ(run(*model, group), "0=1 ");
    CELL negative = cell(1, true, false, 47);
    set_enum(negative.ibuf, 19, 4);
    m_cells.erase(m_cells.begin());
    EXPECT_INTERNAL_ERROR(run(*model, group), "!bit_value", TAG);
    ASM_MODEL::unregister_cut_io_util();
}

// ---- PLL select ----

TEST_F(BUFFER_TEST, RlxPllSelectOfANegativePinWritesAtItsComplementOnlyWhenThePadHasOne) {
    struct CASE {
        bool complement;
        const char* written;
    };
    for (const CASE& c : {CASE{true, "1=1 "}, CASE{false, ""}}) {
        SCOPED_TRACE(c.complement);
        reset_atoms();
        CELLS f(14, 2);
        DEV_GID_RECORD* pll_site = f.device.gid(8000, 50, 47); // a PLL of the dedicated clock-output kind
        pll_site->location[15] = 1;
        if (c.complement)
            f.pad(0).data.set_int_data(6, 1); // the negative pin's complementary pad
        CONTEXT context(f.device);
        auto model = context.build();
        CELL out = cell(0, false, true, 9);
        CDB_ATOM_NODE* pll = m_atoms->add(8, 8000, 50, "pll");
        out.obuf->delete_input_term(out.obuf->get_input_term_by_type(IN(9), 0));
        m_atoms->builder().connect(pll, OUT(0), 0, out.obuf, IN(9), 0);
        ASMIO_MIO_RLX_CORE_PLL_SELECT group(arch(2458, 134, 0));
        EXPECT_EQ(run(*model, group), c.written);
    }
}

// ---- CDATAIN ----

TEST_F(BUFFER_TEST, CdatainSourceCodesMapToTheSettingOfEachInput) {
    struct CASE {
        ulong32 type;
        std::vector<std::pair<ulong32, ulong32>> settings; // (code, setting)
        std::vector<ulong32> unknown;
        const char* unknown_text;
    };
    const char* const in0 = "unknown setting for CDATA0IN mux on input register";
    const char* const in1 = "unknown setting for CDATA1IN mux on input register";
    const CASE cases[] = {
        {236, {{0, 17}, {6, 17}, {7, 17}, {1, 18}, {2, 18}, {3, 19}, {4, 19}, {5, 20}, {10, 20}, {11, 20}}, {8, 15}, in0},
        {237, {{0, 21}, {8, 21}, {9, 21}, {1, 22}, {2, 22}, {3, 23}, {12, 23}, {13, 23}, {5, 5}}, {4, 6}, in1},
        {238, {{2, 2}, {3, 3}, {5, 5}, {14, 14}, {15, 15}, {16, 16}, {10, 24}, {11, 24}, {12, 25}, {13, 25}}, {0, 1},
         "unknown setting for CDATA2IN mux on input register"},
        {239, {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {15, 15}, {16, 16}, {10, 24}, {11, 24}, {12, 25}, {13, 25}}, {0, 14},
         "unknown setting for CDATA3IN mux on input register"},
        {240, {{0, 0}, {1, 0}, {3, 0}, {10, 0}, {11, 0}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, {8, 12}, in0},
        {241, {{0, 0}, {1, 0}, {3, 0}, {5, 0}, {2, 1}, {8, 1}, {9, 1}, {12, 1}, {13, 1}}, {6, 10}, in1},
    };
    using GROUP = ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        for (const auto& [code, setting] : c.settings)
            EXPECT_EQ(GROUP::setting_of(c.type, code), setting) << code;
        for (ulong32 code : c.unknown)
            EXPECT_INTERNAL_ERROR(GROUP::setting_of(c.type, code), c.unknown_text, TAG);
    }
    EXPECT_INTERNAL_ERROR(GROUP::setting_of(242, 0), "unknown arch type on cdatain mux of input register", TAG);
}

TEST_F(BUFFER_TEST, CdatainRefusesInputPhaseAlignmentAndHalfRateInputsOfTheBlock) {
    // (atom type, element, physical implementation) of the block's atoms; the first is processed.
    struct ATOM {
        int type, element;
        long32 phys;
    };
    struct CASE {
        const char* name;
        std::vector<ATOM> atoms;
        const char* error;
    };
    const int ipa = cdb_atom_io_kind_type(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT);
    const int half_rate = cdb_atom_io_kind_type(CDB_ATOM_IO_KIND_HALF_RATE_INPUT);
    const CASE cases[] = {
        {"low IPA", {{ipa, 632, 443}}, "IPA connections to cdatain are not supported"},
        {"high IPA", {{ipa, 632, 444}}, "IPA connections to cdatain are not supported"},
        {"half rate alone", {{half_rate, 634, 1}}, "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_IN))"},
        {"half rate with DDIO input", {{half_rate, 634, 1}, {T_DDIO_IN, 606, 1}},
         "Half rate input to cdata#in connections are not supported"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        reset_atoms();
        CELLS f(14, 1);
        ulong32 gid = 400;
        for (const ATOM& a : c.atoms)
            f.device.gid(gid++, a.element, a.phys);
        CONTEXT context(f.device);
        auto model = context.build();
        std::vector<CDB_ATOM_NODE*> atoms;
        gid = 400;
        for (const ATOM& a : c.atoms) {
            atoms.push_back(m_atoms->add(a.type, gid++, a.element));
            set_bool(atoms.back(), 244, false);
        }
        ASMDB_SETTING_STREAMS streams;
        ASM_MODEL::s_gpio_index = 0;
        for (CDB_ATOM_NODE* atom : atoms)
            model->process_atom(atom, streams);
        for (ulong32 type : {236u, 239u}) {
            ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE group(arch(static_cast<int>(type)));
            EXPECT_INTERNAL_ERROR(group.process_atom(atoms.front(), streams), c.error, TAG) << type;
        }
        ASM_MODEL::s_gpio_index = -1;
        EXPECT_EQ(written(), "");
    }
}

TEST_F(BUFFER_TEST, SundraFifthCdatainTiedWritesThirtySixAndThePellixPathRunsOnlyForPellix) {
    CELLS f(8, 4);
    CONTEXT context(f.device, 8);
    auto model = context.build();
    CELL out = cell(0, false, true);
    out.obuf->delete_input_term(out.obuf->get_input_term_by_type(IN(9), 0));
    m_atoms->builder().tie_vcc(out.obuf, IN(9), 0);
    ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER fifth(arch(4492), true);
    EXPECT_EQ(run(*model, fifth), "0=36 ");

    // A deserializer atom outside every 4-I/O module: the Pellix V form looks for its module and stops,
    // the Sundra V form does not look.
    f.device.gid(400, 1730);
    CDB_ATOM_NODE* fifo = m_atoms->add(812, 400, 1730, "fifo");
    ASMDB_SETTING_STREAMS streams;
    ASM_MODEL::s_gpio_index = 9;
    ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER sundra(arch(4488), true);
    ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER pellix(arch(4488), false);
    ASM_MODEL::s_gpio_index = -1;
    sundra.process_atom(fifo, streams);
    EXPECT_EQ(written(), "");
    EXPECT_INTERNAL_ERROR(pellix.process_atom(fifo, streams), "Bad Io index", TAG);
}

// ---- leveling ----

TEST_F(BUFFER_TEST, LevelingClockSourcesSelectTheGroupOfTheirIndex) {
    // Sundra V: sources 0, 2, 3, 4 select the groups 1, 2, 3, 0; source 1 has no group. The general
    // families: DQS duty-cycle correction only for source 0, DQ only for source 2 (1: correction off).
    struct CASE {
        int family;
        int source;
        const char* written; // "group/index=value" of the writes, or the internal error
        bool fails;
    };
    const CASE cases[] = {
        {8, 0, "1/5=1 ", false}, {8, 2, "2/5=1 ", false}, {8, 3, "3/5=1 ", false}, {8, 4, "0/5=1 ", false},
        {8, 1, "Unexpected LEVELING_DELAY_CHAIN_CLOCK_SOURCE", true},
        {14, 0, "2777/5=1 ", false}, {14, 2, "2778/5=1 ", false}, {14, 1, "", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.source));
        reset_atoms();
        CELLS f(c.family, 4);
        CONTEXT context(f.device, c.family);
        ASM_MODEL::register_io_atom_proxy(DEV_FAMILY_ENUM(c.family), DEV_FAMILY_ENUM(c.family));
        CDB_ATOM_NODE* chain = m_atoms->add(T_DELAY_CHAIN, 900, 743, "chain");
        set_enum(chain, 134, c.source);
        set_bool(chain, 560, false);
        std::vector<std::unique_ptr<ASM_ARCH_GROUP>> groups;
        if (c.family == 8) {
            for (long32 i = 0; i < 4; ++i)
                groups.push_back(std::make_unique<ASMIO_MIO_LEVELING_CLK_ENA>(arch(2693, 159, i), true));
        } else {
            groups.push_back(std::make_unique<ASMIO_LEVELING_DELAY_CHAIN_DQS_DCC>(arch(2777, 159)));
            groups.push_back(std::make_unique<ASMIO_LEVELING_DELAY_CHAIN_DQ_DCC>(arch(2778, 159)));
        }
        ASM_MODEL::s_leveling_index = 5;
        ASMDB_SETTING_STREAMS streams;
        auto all = [&] {
            for (auto& group : groups)
                group->process_atom(chain, streams);
        };
        if (c.fails) {
            EXPECT_INTERNAL_ERROR(all(), c.written, TAG);
        } else {
            all();
            std::ostringstream got;
            for (const ASMDB_SELECT_RECORD& r : m_log)
                got << (c.family == 8 ? r.group_index : static_cast<long32>(r.type)) << "/" << r.index << "="
                    << r.value << " ";
            EXPECT_EQ(got.str(), c.written);
        }
        m_log.clear();
        ASM_MODEL::s_leveling_index = -1;
        ASM_MODEL::unregister_io_atom_proxy();
    }
}

TEST_F(BUFFER_TEST, AcClockGroupsTakeTheLastClockPhaseSelectThatUsesAChainOutputAsItsAcClock) {
    // The atoms the AC groups look for are clock-phase selects whose input is used as the AC clock (6938):
    // another kind of atom there, or a clock-phase select at another input, does not count.
    CELLS f(8, 1);
    CONTEXT context(f.device, 8);
    CDB_ATOM_NODE* chain = m_atoms->add(CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN, 900, 743, "chain");
    auto feed = [&](int kind_or_type, unsigned short output, int port, bool inverted) {
        CDB_ATOM_NODE* sink = m_atoms->add(kind_or_type, 910 + output * 10 + port % 10, 834, "sink");
        m_atoms->builder().connect(chain, OUT(384), output, sink, IN(port), 0);
        m_atoms->builder().set_inverted(sink, IN(port), 0, inverted);
        return sink;
    };
    const int select = cdb_atom_io_kind_type(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT);
    ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_SEL sel(arch(2701, 159));
    ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_INVERT invert(arch(2700, 159));
    ASMDB_SETTING_STREAMS streams;
    auto both = [&] {
        sel.process_atom(chain, streams);
        invert.process_atom(chain, streams);
        return written();
    };
    ASM_MODEL::s_leveling_index = 5;
    feed(select, 1, 3079, true);
    feed(T_LCELL, 2, 6938, true);
    EXPECT_EQ(both(), "");
    feed(select, 1, 6938, true);
    EXPECT_EQ(both(), "5=1 5=1 ");
    feed(select, 3, 6938, false);
    EXPECT_EQ(both(), "5=3 5=0 ");
    ASM_MODEL::s_leveling_index = -1;
    EXPECT_EQ(both(), "");
}

TEST_F(BUFFER_TEST, PhyClockMuxWritesNothingAtAPhyClockIndexOutsideTheBlocks) {
    // A phy-clock output reaches a fast stage and the first-level mux: the group of index 0 writes the
    // stage's 1 at the phy-clock index modulo 2; an index of no block (-1, or -2) writes nothing.
    struct CASE {
        long32 phyclk_index;
        long32 group_index;
        long32 x;
        const char* written; // or the internal error
        bool fails;
    };
    const CASE cases[] = {
        {3, 0, 0, "1=1 ", false},
        {-1, 0, 0, "", false},
        {-2, 0, 0, "", false},
        {3, 8, 0, "", false},
        {3, 0, 84, "elem_type != DEV_ELEMENT_PHYCLK_L1MUX", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.phyclk_index) + "/" + std::to_string(c.group_index) + "/" + std::to_string(c.x));
        reset_atoms();
        CELLS f(14, 1);
        DEV_GID_RECORD* site = f.device.gid(950, 1100);
        site->location[13] = c.x;
        const ulong32 path[] = {951, 952, 953, 954};
        const int elements[] = {1076, 1034, 1035, 1032};
        for (int k = 0; k < 4; ++k)
            f.device.gid(path[k], elements[k]);
        CONTEXT context(f.device);
        CDB_ATOM_NODE* phy = m_atoms->add(T_LCELL, 950, 1100, "phy");
        CDB_ATOM_NODE* sink = m_atoms->add(T_LCELL, 960, 7, "sink");
        m_atoms->builder().connect(phy, OUT(22), 0, sink, IN(0), 0);
        CDB_RE_NETLIST routing;
        CDB_RE_NETLIST_BUILDER re(routing);
        CDB_RE_NODE* own = re.add_node(1100, 950, phy);
        std::vector<CDB_RE_NODE*> chain;
        for (ulong32 gid : path)
            chain.push_back(re.add_node(1, gid));
        re.connect(own, chain.front(), 0, OUT(22));
        re.connect_chain(chain);
        ASMIO_PHYCLK_2X1_MUX group(arch(3197, 200, c.group_index));
        ASM_MODEL::s_phyclk_index = c.phyclk_index;
        ASMDB_SETTING_STREAMS streams;
        if (c.fails)
            EXPECT_INTERNAL_ERROR(group.process_atom(phy, streams), c.written, TAG);
        else {
            group.process_atom(phy, streams);
            EXPECT_EQ(written(), c.written);
        }
        ASM_MODEL::s_phyclk_index = -1;
        m_log.clear();
        phy->set_routing_element(nullptr);
    }
}

// ---- Sundra V paths ----

TEST_F(BUFFER_TEST, FifoModeSelectMapsModeFourToFive) {
    struct CASE {
        int mode;
        const char* written;
    };
    for (const CASE& c : {CASE{0, "0=0 "}, CASE{1, "0=1 "}, CASE{4, "0=5 "}}) {
        SCOPED_TRACE(c.mode);
        reset_atoms();
        CELLS f(8, 4);
        f.device.gid(400, 1730);
        CONTEXT context(f.device, 8);
        auto model = context.build();
        CDB_ATOM_NODE* fifo = m_atoms->add(812, 400, 1730, "fifo");
        set_enum(fifo, 5019, c.mode);
        if (c.mode >= 2) {
            CDB_ATOM_NODE* dpa = m_atoms->add(21, 7001, 7, "dpa");
            m_atoms->builder().connect(dpa, OUT(0), 0, fifo, IN(6864), 0);
        }
        ASMIO_MIO_FIFO_MODE_SEL group(arch(4497));
        ASMDB_SETTING_STREAMS streams;
        ASM_MODEL::s_gpio_index = 0;
        model->process_atom(fifo, streams);
        group.process_atom(fifo, streams);
        ASM_MODEL::s_gpio_index = -1;
        EXPECT_EQ(written(), c.written);
    }
}

} // namespace
