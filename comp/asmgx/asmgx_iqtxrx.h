// The inter-quad TX/RX clock lines: the selects that record which segments the transceiver atoms drive
// (with their MZX and Lumetra strategies), the per-quad line buffers that read those records at the end
// of the phase, the inter-quad clock buffers and the PCLK clock buffer.
#pragma once

#include "asmgx_device_wide.h"
#include "bitsbase/asmdb_arch_group.h"

#include <memory>

class ASMDB_DIRT;
class CDB_RE_OBJECT;

// ---- the selects ----

class ASMGX_IQTXRX_SEL_STRATEGY : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override = 0;

    // Whether to write for the atom's clock output (port, literal) reaching the destination routing type,
    // and (Lumetra) the value in *result.
    virtual void find_iqtxrx_segments(CDB_ATOM_NODE* atom, int output_port, int dest_re_type,
                                      unsigned short literal, bool* set_bit, unsigned* result) = 0;

protected:
    // The resolution of the strategy's atoms (the base one unless a strategy maps its own).
    virtual void resolve_atom(const CDB_ATOM_NODE* atom, long32* index,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
        resolve_index(atom, index, type);
    }
    long32 own_index() const { return m_asmdb_arch_group->get_index(); }
    int own_block_type() const { return static_cast<int>(m_asmdb_arch_group->get_block_type()); }
};

class ASMGX_IQTXRX_SEL_MZX_STRATEGY : public ASMGX_IQTXRX_SEL_STRATEGY {
public:
    ASMGX_IQTXRX_SEL_MZX_STRATEGY(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_rlxiv)
        : ASMGX_IQTXRX_SEL_STRATEGY(arch_group), m_is_rlxiv(is_rlxiv) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    void find_iqtxrx_segments(CDB_ATOM_NODE* atom, int output_port, int dest_re_type, unsigned short literal,
                              bool* set_bit, unsigned* result) override;
    virtual bool is_quad_in_scope(unsigned int gid) const;

protected:
    void resolve_atom(const CDB_ATOM_NODE* atom, long32* index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;

private:
    bool m_is_rlxiv;
};

class ASMGX_IQTXRX_SEL_LUMETRA_STRATEGY : public ASMGX_IQTXRX_SEL_STRATEGY {
public:
    using ASMGX_IQTXRX_SEL_STRATEGY::ASMGX_IQTXRX_SEL_STRATEGY;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    void find_iqtxrx_segments(CDB_ATOM_NODE* atom, int output_port, int dest_re_type, unsigned short literal,
                              bool* set_bit, unsigned* result) override;
};

// The select group: the family's strategy does the work of both phases.
class ASMGX_IQTXRX_SEL : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_IQTXRX_SEL(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ~ASMGX_IQTXRX_SEL() override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    std::unique_ptr<ASMGX_IQTXRX_SEL_STRATEGY> m_strategy;
};

// ---- the buffers ----

class ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override = 0;

protected:
    long32 own_index() const { return m_asmdb_arch_group->get_index(); }
    // Writes, for each quad i whose gid `in_scope` accepts, the value of the line's two segment states by
    // the strategy's table.
    using PAIR_VALUE = bool (*)(ASMGX_SEGMENT_ENUM s0, ASMGX_SEGMENT_ENUM s1, unsigned int quad,
                                ulong32* value);
    void write_line_buffers(ulong32 line, PAIR_VALUE pair_value, ASMDB_SETTING_STREAMS& streams);
    virtual bool in_scope(unsigned int) const { return true; }
};

class ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_MZX_STRATEGY : public ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY {
public:
    ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_MZX_STRATEGY(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_rlxiv)
        : ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY(arch_group), m_is_rlxiv(is_rlxiv) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    virtual bool is_quad_in_scope(unsigned int gid) const;

protected:
    bool in_scope(unsigned int gid) const override { return is_quad_in_scope(gid); }

private:
    bool m_is_rlxiv;
};

class ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_LUMETRA_STRATEGY
    : public ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY {
public:
    using ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY::ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ~ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS() override;
    int query_end_of_phase() override { return 1; }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    std::unique_ptr<ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY> m_strategy;
};

// The inter-quad clock buffer of every quad (or, in base family 6, every CMU) from the per-quad table.
class ASMGX_INTERQUAD_CLOCK_BUFFERS : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_INTERQUAD_CLOCK_BUFFERS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    int query_end_of_phase() override { return 1; }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_quad_element;
};

// The PCLK clock buffer of a transceiver atom whose clock output drives an IQTXRX routing element.
class ASMGX_PMA_ENABLE_PCLK_CLKBUF : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_PMA_ENABLE_PCLK_CLKBUF(const ASMDB_ARCH_GROUP_BASE* arch_group);
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    bool is_iqtxrx_driven(const CDB_ATOM_NODE* atom, int block_type) const;
    void check_clkbuf_route(const CDB_RE_OBJECT* fanout_iterm) const;

    bool m_check_clkbuf_input = false;
    bool m_is_rlxiv = false;
};

namespace asmgx {
// The setting (child 24) of the first record of a per-quad table whose row (child 13) is y; each record
// inspected must be an inner node (else `record_text`) with an integer row; no record of that row stops
// with `missing_text`.
long32 asmgx_quad_record_setting(const ASMDB_DIRT* table, long32 y, const char* record_text,
                                 const char* missing_text);
// The table node of a group's arch group in the device data (an inner node, else the run stops).
const ASMDB_DIRT* asmgx_group_table(const ASMDB_ARCH_GROUP_BASE* arch_group);
} // namespace asmgx
