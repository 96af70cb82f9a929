// The calibration buffers and the bandgap bypass of the older transceiver families.
#pragma once

#include "asmgx_device_wide.h"
#include "bitsbase/asmdb_arch_group.h"
#include "timevalue/big_time.h"

#include <string>
#include <vector>

namespace asmgx {
// The bypass of a calibration block by its state (0 free, 1 serving a fast channel, 2 used): 1, 1, 0;
// another state stops.
BITSXCVR_EXPORT ulong32 asmgx_bandgap_state_value(int state);
// The bandgap voltage of an LC PLL (-1: no PLL atom) from its calibration block's state, its type and its
// rate: a "REGULAR_6G" PLL of a fast block at most 2700 MHz gets 3, at least 3000 MHz 2, between keeps its
// value.
BITSXCVR_EXPORT long32 asmgx_lc_bandgap_value(long32 value, int cal_state, const std::string& lc_type,
                                              const BIG_TIME& rate);
} // namespace asmgx

// Whether each receive channel lies above the die's one calibration block.
class ASMGX_CALIBRATION_BUFFERS : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_end_of_phase() override { return 1; }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// The calibration block that serves each transmit PMA's quad.
class ASMGX_CALIBRATION_BUFFERS_MZX : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_end_of_phase() override { return 1; }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// The bandgap bypass of the calibration blocks and the bandgap voltage of the LC PLLs (in full on the
// engineering-sample parts of base family 50; elsewhere two direct writes).
class ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE : public asmgx::ASMGX_DEVICE_WIDE_GROUP {
public:
    explicit ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    void start_phase() override;

private:
    std::size_t cal_position(long32 dev_id, unsigned int x) const;
    std::size_t lc_position(long32 dev_id, unsigned int x) const;
    void mark_fast_channel(CDB_ATOM_NODE* pad);
    bool is_clocked_by_10g_lc(const CDB_ATOM_NODE* tx_pma) const;

    std::vector<unsigned int> m_cal_gids;
    std::vector<unsigned int> m_lc_gids;
    unsigned int m_first_column_x = 0xFFFFFFFFu;
    std::vector<long32> m_lc_values;
    std::vector<BIG_TIME> m_lc_rates;
    std::vector<int> m_cal_states;
    bool m_skip = true;
    unsigned int m_num_cal_blocks = 0;
    unsigned int m_num_lc_plls = 0;
};
