// The static delay chains of the I/O cell: setting reads, their fields and their limits.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

class REG_DELAY_TEST : public PIN_MODEL_TEST {};

void set_uint(CDB_ATOM_NODE* atom, int id, ulong32 value) {
    CGA_SETTING_STORE::get().set_uint(atom->get_id(), id, value);
}

TEST_F(REG_DELAY_TEST, PadSettingsAreWrittenAsTheyAre) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* pad = b.pad();
    CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
    const struct {
        int type, setting;
        const char* missing;
    } rows[] = {
        {203, 145, "Illegal T2 delay setting"}, {204, 146, "Illegal T3 delay setting"},
        {205, 147, "Illegal T3 delay setting"}, {220, 150, "Illegal T8 delay setting"},
        {221, 151, "Illegal T8 delay setting"}, {199, 144, "Illegal io pad atom"},
        {202, 300, "Illegal io pad atom"},      {209, 153, "Illegal io pad atom"},
        {210, 301, "Illegal io pad atom"},      {214, 303, "Illegal io pad atom"},
        {217, 152, "Illegal io pad atom"},      {218, 305, "Illegal io pad atom"},
        {224, 306, "Illegal io pad atom"},      {2577, 299, "Illegal io pad atom"},
        {2606, 153, "Illegal io pad atom"},     {2624, 151, "Illegal io pad atom"},
        {2625, 150, "Illegal io pad atom"},
    };
    b.start();
    for (const auto& row : rows) {
        CGA_SETTING_STORE::get().erase_atom(pad->get_id());
        EXPECT_INTERNAL_ERROR(b.run(row.type, -1, pad), row.missing, TAG);
        set_uint(pad, row.setting, 5);
        EXPECT_EQ(b.run(row.type, -1, pad), (WRITES{5})) << row.type;
        // Only the I/O atom of the block carries them, and an atom outside the block writes nothing.
        EXPECT_EQ(b.run(row.type, -1, obuf), WRITES{}) << row.type;
        EXPECT_EQ(b.run(row.type, -1, pad, -1), WRITES{}) << row.type;
    }
    // Type 213 reads setting 299 when the atom has it, else 153.
    CGA_SETTING_STORE::get().erase_atom(pad->get_id());
    set_uint(pad, 153, 2);
    EXPECT_EQ(b.run(213, -1, pad), (WRITES{2}));
    set_uint(pad, 299, 4);
    EXPECT_EQ(b.run(213, -1, pad), (WRITES{4}));
}

TEST_F(REG_DELAY_TEST, DeskewFieldsAndTrimConstants) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* pad = b.pad();
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(2620, -1, pad), "Illegal io pad atom", TAG);
    set_uint(pad, 144, 45);
    set_uint(pad, 152, 0x26);
    const struct {
        int type;
        ulong32 value;
    } rows[] = {{2620, 1}, {2621, 11}, {2628, 2}, {2629, 9}, {2622, 0},
                {2623, 0}, {2630, 0},  {2631, 0}, {2618, 3}, {2619, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(b.run(row.type, -1, pad), (WRITES{row.value})) << row.type;
    // The fixed fields need no setting at all.
    CGA_SETTING_STORE::get().erase_atom(pad->get_id());
    EXPECT_EQ(b.run(2622, -1, pad), (WRITES{0}));
}

TEST_F(REG_DELAY_TEST, PadToInputRegisterDelayOnlyForInputs) {
    {
        REG_BENCH b(42);
        EXPECT_INTERNAL_ERROR(b.group(506), "Unsupported Family", TAG);
    }
    REG_BENCH in(44);
    CDB_ATOM_NODE* pad = in.pad();
    in.reg(606, 394);
    in.start();
    EXPECT_INTERNAL_ERROR(in.run(506, -1, pad), "Illegal delay value", TAG);
    set_uint(pad, 15, 7);
    EXPECT_EQ(in.run(506, -1, pad), (WRITES{7}));
    set_uint(pad, 15, 8);
    EXPECT_INTERNAL_ERROR(in.run(506, -1, pad), "delay_value < m_max_delay_value", TAG);

    REG_BENCH out(14);
    CDB_ATOM_NODE* out_pad = out.pad();
    out.reg(607, 395);
    set_uint(out_pad, 15, 3);
    out.start();
    EXPECT_EQ(out.run(506, -1, out_pad), WRITES{});
}

TEST_F(REG_DELAY_TEST, OutputEnableDelayLimitAndRegisterByFamily) {
    const struct {
        int family;
        bool oe_register;
        ulong32 delay;
        const char* error;
    } rows[] = {
        {42, true, 6, nullptr},
        {42, false, 1, "reg_exists"},
        {42, true, 7, "tcoe_delay < m_max_tcoe_delay"},
        {42, false, 0, nullptr},
        {14, true, 1, nullptr},
        {14, true, 2, "tcoe_delay < m_max_tcoe_delay"},
        {44, true, 2, "tcoe_delay < m_max_tcoe_delay"},
    };
    for (const auto& row : rows) {
        REG_BENCH b(row.family);
        CDB_ATOM_NODE* pad = b.pad();
        if (row.oe_register)
            b.reg(608, 396);
        set_uint(pad, 16, row.delay);
        b.start();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(b.run(263, -1, pad), row.error, TAG) << row.family << " " << row.delay;
        else
            EXPECT_EQ(b.run(263, -1, pad), (WRITES{row.delay})) << row.family << " " << row.delay;
    }
    REG_BENCH other(31);
    EXPECT_INTERNAL_ERROR(other.group(263), "Unsupported Family", TAG);
}

TEST_F(REG_DELAY_TEST, ClockToOutputDelayNeedsARegisterFromTwo) {
    for (bool reg : {false, true}) {
        for (ulong32 delay : {1u, 2u}) {
            REG_BENCH b(31);
            CDB_ATOM_NODE* pad = b.pad();
            if (reg)
                b.reg(607, 395);
            b.start();
            EXPECT_INTERNAL_ERROR(b.run(264, -1, pad), "Illegal delay value", TAG);
            set_uint(pad, 14, delay);
            if (!reg && delay == 2)
                EXPECT_INTERNAL_ERROR(b.run(264, -1, pad), "reg_exists", TAG);
            else
                EXPECT_EQ(b.run(264, -1, pad), (WRITES{delay}));
        }
    }
}

TEST_F(REG_DELAY_TEST, DataInDelayByPathAndIndex) {
    REG_BENCH in(14);
    CDB_ATOM_NODE* pad = in.pad();
    in.atom(T_DDIO_IN, 606);
    set_uint(pad, 294, 3);
    set_uint(pad, 296, 4);
    set_uint(pad, 12, 5);
    set_uint(pad, 13, 6);
    in.start();
    EXPECT_EQ(in.run(313, 0, pad), (WRITES{3}));
    EXPECT_EQ(in.run(313, 1, pad), (WRITES{4}));
    EXPECT_INTERNAL_ERROR(in.run(313, 2, pad), "Invalid I/O index", TAG);

    REG_BENCH buffer(14);
    CDB_ATOM_NODE* buffer_pad = buffer.pad();
    buffer.atom(T_IO_IBUF, 599);
    set_uint(buffer_pad, 12, 5);
    buffer.start();
    EXPECT_EQ(buffer.run(313, 0, buffer_pad), (WRITES{5}));
    EXPECT_INTERNAL_ERROR(buffer.run(313, 1, buffer_pad), "Illegal delay value", TAG);
}

TEST_F(REG_DELAY_TEST, DualFunctionDelayFollowsTheDataInMux) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* pad = b.pad();
    CDB_ATOM_NODE* ibuf = b.atom(T_IO_IBUF, 599);
    b.feed(ibuf, 114, 0, {{229, 0}, {228, 1}});
    set_uint(pad, 12, 2);
    set_uint(pad, 13, 3);
    b.start();
    EXPECT_EQ(b.run(312, 1, ibuf), (WRITES{3}));
    EXPECT_EQ(b.run(312, 0, ibuf), WRITES{});
    EXPECT_EQ(b.run(312, 0, pad), WRITES{});

    REG_BENCH r(14);
    r.pad();
    r.atom(T_IO_IBUF, 599);
    CDB_ATOM_NODE* reg = r.reg(606, 394);
    r.feed(reg, 10, 0, {{228, 0}});
    r.start();
    EXPECT_EQ(r.run(312, 0, reg), (WRITES{7}));

    REG_BENCH odd(14);
    odd.pad();
    CDB_ATOM_NODE* odd_buf = odd.atom(T_IO_IBUF, 599);
    odd.feed(odd_buf, 114, 0, {{191, 0}});
    odd.start();
    EXPECT_INTERNAL_ERROR(odd.run(312, 0, odd_buf), "Unable to handle RE.", TAG);
}

TEST_F(REG_DELAY_TEST, DqsLocalClockDelayBelowTheDeviceCount) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* pad = b.pad();
    b.start();
    EXPECT_INTERNAL_ERROR(
        b.run(299, -1, pad),
        "basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_NUM_OF_DQS_LOCAL_CLOCK_DELAY_SETTING)", TAG);
    b.device.data().m_basic.set_int_data(28, 4);
    b.device.data().m_basic.set_int_data(29, 2);
    EXPECT_INTERNAL_ERROR(b.run(299, -1, pad), "bad (vertical) io atom", TAG);
    set_uint(pad, 17, 3);
    set_uint(pad, 18, 2);
    EXPECT_EQ(b.run(299, -1, pad), (WRITES{3}));
    EXPECT_INTERNAL_ERROR(b.run(300, -1, pad), "dqs_delay_chain < MAX_NDQS_LOCAL_CLOCK_DELAY_CHAIN", TAG);
    set_uint(pad, 18, 1);
    EXPECT_EQ(b.run(300, -1, pad), (WRITES{1}));
}

} // namespace
