// The transceiver groups that follow a clock through the netlist atom by atom: the clock-divider and
// serializer clock-input selects with the dynamic divider, the integrated-CDR clock selects with the
// loopbacks and the copied M counter, and the LC and clock-divider clock chains.
#pragma once

#include "asmgx_device_wide.h"
#include "asmgx_export.h"
#include "bitsbase/asmdb_arch_group.h"

#include <vector>

namespace asmgx {

// A group of the atom phase: it resolves the atom and, for a valid index, decides what to write.
class ASMGX_ATOM_GROUP : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

protected:
    // The atom of a valid index (of the resolved block type): write what it needs through `write`.
    virtual void process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                               ASMDB_SETTING_STREAMS& streams) = 0;
    int own_type() const { return static_cast<int>(m_asmdb_arch_group->get_type()); }
    long32 own_index() const { return m_asmdb_arch_group->get_index(); }
};

// The clock-divider reference-clock input select (0 to 4) and input-clock select.
int get_refclkin_select(CDB_ATOM_NODE* clkdiv_atom);
int get_inclk_select(CDB_ATOM_NODE* clkdiv_atom);
// The clock-input kind of a transmitter PMA's serializer (-1 when the chosen set is unconnected;
// ASMGX_TX_PMA_NO_CLOCK_SET when the PMA takes no clock-divider set at all, and so has no serializer
// clock to select).
constexpr long32 ASMGX_TX_PMA_NO_CLOCK_SET = -2;
long32 get_tx_pma_clkin_select(CDB_ATOM_NODE* tx_pma_atom);

} // namespace asmgx

#define ASMGX_DECLARE_ATOM_CLASS(NAME)                                                                       \
    class NAME : public asmgx::ASMGX_ATOM_GROUP {                                                            \
    public:                                                                                                  \
        using asmgx::ASMGX_ATOM_GROUP::ASMGX_ATOM_GROUP;                                                     \
                                                                                                             \
    protected:                                                                                               \
        void process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,                               \
                           ASMDB_SETTING_STREAMS& streams) override;                                         \
    }

ASMGX_DECLARE_ATOM_CLASS(ASMGX_CLKDIV_REFCLKIN_SEL);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_CLKDIV_INCLK_SEL);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_PMA_SERIALIZER_CLK_SEL);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_ENABLE_DYNAMIC_DIVIDER);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_ICDR_LOOPBACK);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_COPY_CORE_PLL_M_COUNTER);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_USE_LC);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_USE_LC_PLL);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_USE_LC_CLKDIV_CLKGENBUF);
ASMGX_DECLARE_ATOM_CLASS(ASMGX_USE_LC_CLKDIV_PCIE_DRIVE_SELECT);

// The integrated-CDR clock selects: the PLL above or below a channel, with three switches read once.
class ASMGX_ICDR_PLL_CLOCK_SELECT : public asmgx::ASMGX_ATOM_GROUP {
public:
    explicit ASMGX_ICDR_PLL_CLOCK_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group);

protected:
    void process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                       ASMDB_SETTING_STREAMS& streams) override;

private:
    void process_receiver(CDB_ATOM_NODE* atom, ulong32 index, int block_type, ASMDB_SETTING_STREAMS& streams);
    void process_transmitter(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                             ASMDB_SETTING_STREAMS& streams);
    void debug(const char* format, long32 a, long32 b, long32 c = 0, long32 d = 0) const;

    bool m_debug_msgs;
    bool m_allow_bad_pll_netlists;
    bool m_force_enable_all_tx_clocks;
};

// The clock chains along the bank: the position of each LC PLL (or, in base family 42, each quad's central
// divider) and the block type a position is written as.
class ASMGX_LC_CHAIN_GROUP : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_LC_CHAIN_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group);
    int query_atom() override { return 1; }

protected:
    // Walks the divider's fan-out on the output port, in the direction asked (0 both, 1 upward, 2
    // downward), writing at each chain position between source and destination: `first` at the walk's
    // first position, `further` at the others.
    void walk_chain(CDB_ATOM_NODE* atom, int output_port, int direction, bool select_values,
                    ASMDB_SETTING_STREAMS& streams);
    int own_type() const { return static_cast<int>(m_asmdb_arch_group->get_type()); }

    std::vector<unsigned int> m_chain_gids;
    unsigned int m_chain_x = 0xFFFFFFFFu;
    unsigned int m_chain_size = 0;
    int m_chain_block_type = 0;

private:
    unsigned int chain_gid(bool first_side, long32 position) const;
};

#define ASMGX_DECLARE_CHAIN_CLASS(NAME)                                                                      \
    class NAME : public ASMGX_LC_CHAIN_GROUP {                                                               \
    public:                                                                                                  \
        using ASMGX_LC_CHAIN_GROUP::ASMGX_LC_CHAIN_GROUP;                                                    \
                                                                                                             \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
    }
ASMGX_DECLARE_CHAIN_CLASS(ASMGX_USE_LC_CMU_CLKMUX);
ASMGX_DECLARE_CHAIN_CLASS(ASMGX_USE_LC_CLKDIV_CLKMUX_SELECT);
#undef ASMGX_DECLARE_CHAIN_CLASS
