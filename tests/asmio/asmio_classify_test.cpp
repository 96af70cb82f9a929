// Classification of atoms into usage flags, the fan-out tests and the I/O-standard helpers.
#include "asmio_fixture.h"

#include "asmio_export.h"
#include "routenet/cdb_re_netlist_builder.h"

namespace {

using namespace asmio_test;

constexpr int NOT_CLASSIFIED = 95;

struct ROW {
    const char* name;
    int type; // atom type, or -1 - kind for an I/O kind
    int elem;
    long32 phys;
    int mode;
    int usage;         // expected usage (95: unchanged)
    const char* error; // or the internal error
};

int kind(CDB_ATOM_IO_KIND k) { return -1 - static_cast<int>(k); }

void run_rows(const std::vector<ROW>& rows, int family) {
    ulong32 gid = 100;
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        DEVICE device(14);
        device.gid(gid, row.elem, row.phys);
        CONTEXT context(device);
        auto model = context.build();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
        ATOMS atoms;
        CDB_ATOM_NODE* atom = row.type <= -1 ? atoms.add(static_cast<CDB_ATOM_IO_KIND>(-1 - row.type), gid, row.elem)
                                             : atoms.add(row.type, gid, row.elem);
        atom->set_mode(row.mode);
        USAGE usage = U(NOT_CLASSIFIED);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(model->get_io_type(atom, usage), row.error, TAG);
        else {
            model->get_io_type(atom, usage);
            EXPECT_EQ(usage, U(row.usage));
        }
    }
}

TEST_F(PIN_MODEL_TEST, GenericClassificationByKindElementAndImplementation) {
    const char* const PHYS = "phys_impl == DEV_PHYS_IMPL_DEFAULT";
    run_rows(
        {
            {"logic cell", T_LCELL, 7, 1, -1, NOT_CLASSIFIED, nullptr},
            {"pad", T_IO_PAD, 602, 1, -1, MODEL::ASMIO_PAD, nullptr},
            {"input buffer at an output-buffer element", T_IO_IBUF, 600, 1, -1, 0, "elem_type == DEV_ELEMENT_IO_INPUT_BUFFER"},
            {"output buffer with another implementation", T_IO_OBUF, 600, 2, -1, 0, PHYS},
            {"DDIO output half-rate low", kind(CDB_ATOM_IO_KIND_DDIO_OUT), 604, 436, -1, MODEL::ASMIO_DDIO_OUT_HR_LO, nullptr},
            {"DDIO output with an unlisted implementation", kind(CDB_ATOM_IO_KIND_DDIO_OUT), 604, 441, -1, NOT_CLASSIFIED, nullptr},
            {"DDIO output at the full-rate element", kind(CDB_ATOM_IO_KIND_DDIO_OUT), 607, 436, -1, 0, PHYS},
            {"DDIO output-enable checks the implementation first", kind(CDB_ATOM_IO_KIND_DDIO_OE), 608, 2, -1, 0, PHYS},
            {"DDIO output-enable on the termination path", kind(CDB_ATOM_IO_KIND_DDIO_OE), 638, 1, -1, MODEL::ASMIO_DQS_DDIO_OE_RTENA, nullptr},
            {"input phase alignment high", kind(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT), 632, 444, -1, MODEL::ASMIO_INPUT_PHASE_ALIGN_HI, nullptr},
            {"output phase alignment of the output", kind(CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT), 607, 1, -1, MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT, nullptr},
            {"delay chain T9 of the output enable", T_DELAY_CHAIN, 630, 450, -1, MODEL::ASMIO_T9_DELAY_OE, nullptr},
            {"delay chain at another element", T_DELAY_CHAIN, 600, 450, -1, 0, "elem_type == DEV_ELEMENT_DELAY_CHAIN"},
            {"clock phase select", kind(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT), 834, 1, -1, MODEL::ASMIO_CLK_PHASE_SELECT, nullptr},
            {"output register", T_FF, 607, 1, 395, MODEL::ASMIO_OUT_FF, nullptr},
            {"output register in the wrong mode", T_FF, 607, 1, 394, 0, "atom->get_mode() == DEV_PHYS_IMPL_IO_OUT_FF"},
            {"shared register cell as input register", T_FF, 596, 394, 394, MODEL::ASMIO_IN_FF, nullptr},
            {"shared register cell with an output implementation", T_FF, 596, 395, 395, NOT_CLASSIFIED, nullptr},
            {"termination register", T_FF, 638, 1, 397, MODEL::ASMIO_DQS_FF_RTENA, nullptr},
            {"register at an unlisted element", T_FF, 599, 1, 394, NOT_CLASSIFIED, nullptr},
        },
        14);
}

TEST_F(PIN_MODEL_TEST, PhysicalImplementationMustBeReadable) {
    DEVICE device(14);
    device.gid(100, 602, -1);
    CONTEXT context(device);
    auto model = context.build();
    ATOMS atoms;
    USAGE usage = U(NOT_CLASSIFIED);
    EXPECT_INTERNAL_ERROR(
        model->get_io_type(atoms.add(T_IO_PAD, 100, 602), usage),
        "s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &phys_impl_temp)", TAG);
}

TEST_F(PIN_MODEL_TEST, ResyncRegisterTakesTheHalfOfItsDataInput) {
    for (long32 half : {1, 0}) {
        SCOPED_TRACE(half);
        DEVICE device(14);
        device.gid(100, 596, 551);
        device.gid(101, 606);
        DEV_GID_RECORD* datain = device.gid(102, 1000);
        datain->location.set_location(DEV_LOCATION_SUB_LOC, half);
        CONTEXT context(device);
        ATOMS atoms;
        CDB_ATOM_NODE* reg = atoms.add(T_FF, 100, 596);
        CDB_ATOM_NODE* ddio = atoms.add(T_DDIO_IN, 101, 606);
        CDB_ATOM_NODE* sink = atoms.add(T_LCELL, 102, 7);
        const int ddio_half_port = half == 0 ? 510 : 509;
        atoms.builder().connect(ddio, DB_OUTPUT_PORT_TYPE(ddio_half_port), 0, reg, DB_INPUT_PORT_TYPE(19), 0);
        atoms.builder().connect(reg, DB_OUTPUT_PORT_TYPE(10), 0, sink, DB_INPUT_PORT_TYPE(19), 0);
        CDB_RE_NETLIST re;
        CDB_RE_NETLIST_BUILDER rb(re);
        CDB_RE_NODE* ddio_re = rb.add_node(1555, 101, ddio);
        CDB_RE_NODE* reg_re = rb.add_node(1, 100, reg);
        CDB_RE_NODE* datain_re = rb.add_node(228, 102);
        rb.connect(ddio_re, reg_re, 0, DB_OUTPUT_PORT_TYPE(ddio_half_port), DB_INPUT_PORT_TYPE(19));
        rb.connect(reg_re, datain_re, 0, DB_OUTPUT_PORT_TYPE(10));
        auto model = context.build();
        USAGE usage = U(NOT_CLASSIFIED);
        model->get_io_type(reg, usage);
        EXPECT_EQ(usage, half == 1 ? MODEL::ASMIO_IN_RESYNC_LO : MODEL::ASMIO_IN_RESYNC_HI);
    }
}

// Family 48 and 8 atoms inside nested containers: `chain` lists the container elements from the
// innermost outwards.
struct CONTAINED {
    const char* name;
    int type;
    int elem;
    long32 phys;
    std::vector<int> chain;
    const char* sub_block;
    int usage;
    const char* error;
};

void run_contained(const std::vector<CONTAINED>& rows, int family) {
    for (const CONTAINED& row : rows) {
        SCOPED_TRACE(row.name);
        DEVICE device(14);
        // Every block of the die sits in a top block.
        ulong32 outer = 499;
        DEV_GID_RECORD* top = device.gid(outer, 1);
        top->location.set_location(DEV_LOCATION_X, 499);
        ulong32 gid = 500;
        for (auto it = row.chain.rbegin(); it != row.chain.rend(); ++it) {
            DEV_GID_RECORD* container = device.gid(gid, *it, 1, outer);
            container->location.set_location(DEV_LOCATION_X, static_cast<long32>(gid));
            container->location.set_location(DEV_LOCATION_Y, 0);
            container->location.set_location(DEV_LOCATION_Z, 0);
            outer = gid++;
        }
        DEV_GID_RECORD* record = device.gid(100, row.elem, row.phys, outer);
        record->data.set_string_data(1, row.sub_block);
        CONTEXT context(device);
        auto model = context.build();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
        ASMCC_CHIP_MODEL chip_model;
        ASM_MODEL::register_chip_model(&chip_model);
        ATOMS atoms;
        CDB_ATOM_NODE* atom = row.type <= -1 ? atoms.add(static_cast<CDB_ATOM_IO_KIND>(-1 - row.type), 100, row.elem)
                                             : atoms.add(row.type, 100, row.elem);
        atom->set_mode(394);
        USAGE usage = U(7);
        if (row.error != nullptr) {
            EXPECT_INTERNAL_ERROR(model->get_io_type(atom, usage), row.error, TAG);
        } else {
            model->get_io_type(atom, usage);
            EXPECT_EQ(usage, U(row.usage));
        }
        ASM_MODEL::unregister_chip_model();
    }
}

TEST_F(PIN_MODEL_TEST, VelmorClassificationByContainerAndName) {
    const int DDIO_OUT = kind(CDB_ATOM_IO_KIND_DDIO_OUT);
    run_contained(
        {
            {"later container wins", DDIO_OUT, 604, 1, {841, 843}, "ddio_out1", MODEL::ASMIO_DQS_DDIO_OUT_RTENA, nullptr},
            {"multi-rank container ends the search", DDIO_OUT, 604, 1, {841, 843, 1148}, "ddio_out1",
             MODEL::ASMIO_DQS_DDIO_OUT_MRANK, nullptr},
            {"output path alone", DDIO_OUT, 604, 1, {841}, "DDIO_OUT1", MODEL::ASMIO_DDIO_OUT_HR_HI, nullptr},
            {"unknown name in the output path", DDIO_OUT, 604, 1, {841}, "ddio_out7", 0,
             "Unknown DDIO OUT element in the io output path"},
            {"no listed container", DDIO_OUT, 604, 1, {}, "ddio_out0", 0, "Unknown DDIO OUT element"},
            {"delay chain of the multi-rank path needs its names", T_DELAY_CHAIN, 630, 1, {841, 1148}, "delay_chain_t9",
             0, "Unknown Delay Chain in the multi rank write control path"},
            {"delay chain of the input path", T_DELAY_CHAIN, 630, 1, {842}, "delay_chain_t8b", MODEL::ASMIO_T8B_DELAY_IN,
             nullptr},
            {"clock phase select by name", kind(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT), 834, 1, {}, "rsc_select",
             MODEL::ASMIO_CLK_PHASE_RSC_SELECT, nullptr},
            {"input register", T_FF, 606, 1, {842}, "ff", MODEL::ASMIO_IN_FF, nullptr},
            {"logic cell", T_LCELL, 7, 1, {}, "", NOT_CLASSIFIED, nullptr},
        },
        48);
}

TEST_F(PIN_MODEL_TEST, SundraClassificationByContainerAndStoredName) {
    const int DDIO_OUT = kind(CDB_ATOM_IO_KIND_DDIO_OUT);
    run_contained(
        {
            {"postamble DDIO high", DDIO_OUT, 604, 1, {845}, "DDIO_OUT0", MODEL::ASMIO_DQS_DDIO_OUT_DQSENA_HI, nullptr},
            {"postamble DDIO low", DDIO_OUT, 604, 1, {845}, "DDIO_OUT1", MODEL::ASMIO_DQS_DDIO_OUT_DQSENA_LO, nullptr},
            {"LFIFO DDIO high", DDIO_OUT, 604, 1, {1118}, "DDIO_OUT0", MODEL::ASMIO_DDIO_OUT_LFIFO_HR_HI, nullptr},
            {"LFIFO DDIO with another name", DDIO_OUT, 604, 1, {1118}, "DDIO_OUT5", 0, "Unknown DDIO OUT element"},
            {"output alignment stops at the termination path", kind(CDB_ATOM_IO_KIND_OUTPUT_ALIGNMENT), 1, 1,
             {841, 843}, "output_alignment0", MODEL::ASMIO_DQS_OUTPUT_PHASE_ALIGN_RTENA, nullptr},
            {"postamble register other than FF0", T_FF, 608, 1, {845}, "FF1", 0,
             "Unknown FF element in the DQS postamble path"},
            {"virtual FIFO of another name", kind(CDB_ATOM_IO_KIND_VIRTUAL_FIFO), 1, 1, {845}, "VFIFO1", NOT_CLASSIFIED,
             nullptr},
            {"clock phase select the family lacks", kind(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT), 834, 1, {}, "CK_2X_SELECT",
             NOT_CLASSIFIED, nullptr},
            {"pseudo-differential output needs the default implementation", kind(CDB_ATOM_IO_KIND_PSEUDO_DIFF_OUT), 676,
             2, {}, "", 0, "phys_impl == DEV_PHYS_IMPL_DEFAULT"},
        },
        8);
}

// ---- fan-out tests ----

TEST_F(PIN_MODEL_TEST, SingleDirectConnectChecksPortPolarityAndDestination) {
    DEVICE device(14);
    device.gid(100, 629);
    device.gid(101, 628);
    device.gid(102, 628);
    CONTEXT context(device);
    ATOMS atoms;
    CDB_ATOM_NODE* ctrl = atoms.add(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 100, 629);
    CDB_ATOM_NODE* ena = atoms.add(CDB_ATOM_IO_KIND_DQS_ENABLE, 101, 628);
    CDB_ATOM_ITERM* iterm = atoms.builder().connect(ctrl, DB_OUTPUT_PORT_TYPE(3), 0, ena, DB_INPUT_PORT_TYPE(500), 0);
    CDB_RE_NETLIST re;
    CDB_RE_NETLIST_BUILDER rb(re);
    CDB_RE_NODE* ctrl_re = rb.add_node(1, 100, ctrl);
    CDB_RE_NODE* ena_re = rb.add_node(1, 101, ena);
    rb.connect(ctrl_re, ena_re, 0, DB_OUTPUT_PORT_TYPE(3), DB_INPUT_PORT_TYPE(500));
    auto model = context.build();
    auto test = [&](int usage, int port, MODEL::ASMIO_INVERSION_STATUS inversion) {
        return model->is_single_direct_connect(ctrl, DB_OUTPUT_PORT_TYPE(3), 0, U(usage), DB_INPUT_PORT_TYPE(port), 0,
                                               inversion);
    };
    EXPECT_TRUE(test(MODEL::ASMIO_DQS_ENABLE, 500, MODEL::ASMIO_INV_POS));
    EXPECT_FALSE(test(MODEL::ASMIO_DQS_ENABLE, 501, MODEL::ASMIO_INV_ANY));
    EXPECT_FALSE(test(MODEL::ASMIO_DQS_DELAY_CHAIN, 500, MODEL::ASMIO_INV_ANY));
    EXPECT_FALSE(test(MODEL::ASMIO_DQS_ENABLE, 500, MODEL::ASMIO_INV_NEG));
    EXPECT_INTERNAL_ERROR(test(MODEL::ASMIO_DQS_DDIO_OUT_DQSENA_HI, 500, MODEL::ASMIO_INV_ANY), "unknown asmio usage", TAG);
    // An unknown usage on a connection that does not fit answers false first.
    EXPECT_FALSE(test(MODEL::ASMIO_DQS_DDIO_OUT_DQSENA_HI, 501, MODEL::ASMIO_INV_ANY));
    iterm->set_inverted(true);
    EXPECT_TRUE(test(MODEL::ASMIO_DQS_ENABLE, 500, MODEL::ASMIO_INV_ANY));
    EXPECT_FALSE(test(MODEL::ASMIO_DQS_ENABLE, 500, MODEL::ASMIO_INV_POS));
    EXPECT_TRUE(test(MODEL::ASMIO_DQS_ENABLE, 500, MODEL::ASMIO_INV_NEG));
    // Two fan-outs: false even when one fits.
    CDB_ATOM_NODE* other = atoms.add(CDB_ATOM_IO_KIND_DQS_ENABLE, 102, 628);
    atoms.builder().connect(ctrl, DB_OUTPUT_PORT_TYPE(3), 0, other, DB_INPUT_PORT_TYPE(500), 0);
    EXPECT_FALSE(test(MODEL::ASMIO_DQS_ENABLE, 500, MODEL::ASMIO_INV_ANY));
}

// ---- I/O-standard helpers ----

TEST_F(PIN_MODEL_TEST, InputBufferSettingsByStandardAndFamily) {
    struct CASE {
        int family, standard;
        int inb_class; // -1: unknown standard
        bool pci, lvds_on_182, sstl_on_134;
    };
    const std::vector<CASE> cases = {
        {8, 4, 0, false, false, false},   {48, 12, 1, false, false, false}, {8, 15, 0, true, false, false},
        {8, 28, 2, false, false, true},   {48, 35, 2, false, false, true},  {8, 47, 3, false, true, true},
        {8, 57, 3, false, true, true},    {48, 80, 3, false, true, true},   {8, 35, -1, false, false, false},
        {8, 80, -1, false, false, false}, {48, 14, -1, false, false, false}, {48, 3, -1, false, false, false},
        {8, 84, -1, false, false, false},
        // Every standard a Sundra V part lists: 1.8 V beside 2.5 V and 1.5 V, RSDS and LVPECL beside LVDS.
        {8, 7, 0, false, false, false},   {8, 8, 0, false, false, false},   {8, 9, 0, false, false, false},
        {8, 10, 0, false, false, false},  {8, 55, 3, false, true, true},    {8, 59, 3, false, true, true},
        {8, 61, 3, false, true, true},    {48, 8, -1, false, false, false}, {48, 59, -1, false, false, false},
    };
    DEVICE device(14);
    CONTEXT context(device);
    auto model = context.build();
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.standard));
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.family));
        const auto standard = static_cast<DEV_IO_STANDARD_ENUM>(c.standard);
        if (c.inb_class < 0) {
            EXPECT_INTERNAL_ERROR(model->get_io_input_buffer_control_setting(standard), "Unknown I/O Standard", TAG);
            continue;
        }
        EXPECT_EQ(model->get_io_input_buffer_control_setting(standard), c.inb_class);
        EXPECT_EQ(model->get_PCI_switch_control_setting(standard), c.pci);
        EXPECT_EQ(model->get_LVDS_SSTL_input_option_setting(standard, B(182)), c.lvds_on_182);
        EXPECT_EQ(model->get_LVDS_SSTL_input_option_setting(standard, B(134)), c.sstl_on_134);
        EXPECT_FALSE(model->get_LVDS_SSTL_input_option_setting(standard, B(5)));
    }
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(14));
    EXPECT_INTERNAL_ERROR(model->get_PCI_switch_control_setting(DEV_IO_STANDARD_ENUM(4)),
                          "unknown family get_input_buffer_cff_sttings", TAG);
}

TEST_F(PIN_MODEL_TEST, StandardMappings) {
    DEVICE device(14);
    CONTEXT context(device);
    auto model = context.build();
    auto lvttl = [&](int s) {
        auto standard = static_cast<DEV_IO_STANDARD_ENUM>(s);
        model->get_lvttl_io_standard(standard);
        return static_cast<int>(standard);
    };
    EXPECT_EQ(lvttl(62), 12);
    EXPECT_EQ(lvttl(27), 10);
    EXPECT_EQ(lvttl(74), 11);
    EXPECT_INTERNAL_ERROR(lvttl(75), "UNKNOWN XSTL IOST FOR BOUNDARY SCAN", TAG);
    auto standard = static_cast<DEV_IO_STANDARD_ENUM>(62);
    EXPECT_TRUE(model->check_for_xstl_standard(standard));
    EXPECT_TRUE(model->check_for_diff_xstl_standard(standard));
    standard = static_cast<DEV_IO_STANDARD_ENUM>(80);
    EXPECT_FALSE(model->check_for_xstl_standard(standard));
    EXPECT_TRUE(model->check_for_diff_xstl_standard(standard));
    EXPECT_EQ(standard, 80);
}

TEST_F(PIN_MODEL_TEST, DifferentialStandardOfASingleEndedInputBuffer) {
    DEVICE device(14);
    device.gid(100, 602);
    device.gid(101, 599);
    CONTEXT context(device);
    ATOMS atoms;
    CDB_ATOM_NODE* pad = atoms.add(T_IO_PAD, 100, 602);
    CDB_ATOM_NODE* ibuf = atoms.add(T_IO_IBUF, 101, 599);
    atoms.builder().connect(pad, DB_OUTPUT_PORT_TYPE(116), 0, ibuf, DB_INPUT_PORT_TYPE(1), 0);
    auto model = context.build();
    auto standard = static_cast<DEV_IO_STANDARD_ENUM>(62);
    model->get_correct_io_standard(pad, standard);
    EXPECT_EQ(standard, 37);
    standard = static_cast<DEV_IO_STANDARD_ENUM>(26);
    EXPECT_INTERNAL_ERROR(model->get_correct_io_standard(pad, standard),
                          "UNKNOWN DIFFERENTIAL IOST WITH SINGLE ENDED INPUT BUFFER", TAG);
    // With its complementary input in use the buffer keeps the differential standard.
    CDB_ATOM_NODE* bar = atoms.add(T_IO_PAD, 100, 602);
    atoms.builder().connect(bar, DB_OUTPUT_PORT_TYPE(116), 0, ibuf, DB_INPUT_PORT_TYPE(11), 0);
    standard = static_cast<DEV_IO_STANDARD_ENUM>(62);
    model->get_correct_io_standard(pad, standard);
    EXPECT_EQ(standard, 62);
}

} // namespace
